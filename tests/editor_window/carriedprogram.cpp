// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/carriedprogram.h"

#include "player/carriedsection.h"

#include <QByteArrayView>

#include <algorithm>

namespace Velt {

using namespace CarriedSection;

// Tries each place the marker occurs and returns the first one where a whole kSize block fits in
// `player` and every byte after the marker is zero. A marker that falls fewer than kSize bytes
// before the end is skipped.
qsizetype emptySectionAt(const QByteArray &player)
{
    const QByteArrayView marker(kMarker.data(), kMarkerSize);
    // The search resumes at at + 1, so occurrences that overlap are tried too.
    for (qsizetype at = player.indexOf(marker); at >= 0; at = player.indexOf(marker, at + 1)) {
        const QByteArrayView rest
            = QByteArrayView(player).sliced(at).first(std::min(kSize, player.size() - at));
        if (rest.size() == kSize && rest.sliced(kMarkerSize).count('\0') == kSize - kMarkerSize)
            return at;
    }
    return -1;
}

QByteArray carriedBy(const QByteArray &program, qsizetype section)
{
    // A section of -1, as emptySectionAt returns when it finds none, or a block running past the
    // end, gives an empty result.
    if (section < 0 || program.size() < section + kSize)
        return QByteArray();
    return readCarriedSection(QByteArrayView(program).sliced(section, kSize), program.size()).tree;
}

} // namespace Velt
