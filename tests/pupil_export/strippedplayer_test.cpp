// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/carriedsection.h"
#include "pupil_export/pupilexport.h"
#include "support/bankfixture.h"
#include "support/filecontent.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Where the marker stands followed by nothing but zeros to the section's
// end; -1 when nowhere or in more than one place.
qsizetype onlyEmptySection(const QByteArray &player)
{
    const QByteArrayView marker(CarriedSection::kMarker.data(), CarriedSection::kMarkerSize);
    qsizetype found = -1;
    for (qsizetype at = player.indexOf(marker); at >= 0; at = player.indexOf(marker, at + 1)) {
        const QByteArrayView rest = QByteArrayView(player).sliced(at + CarriedSection::kMarkerSize);
        if (rest.size() >= CarriedSection::kSize - CarriedSection::kMarkerSize
            && std::all_of(rest.begin(), rest.begin() + (CarriedSection::kSize - CarriedSection::kMarkerSize),
                [](char byte) { return byte == 0; })) {
            if (found >= 0)
                return -1;
            found = at;
        }
    }
    return found;
}

// The velt package installs the player stripped, as CPack strips it, and
// the editor copies the installed one: the export finds the section there
// as well, and changes nothing of the file but the section.
TEST(StrippedPlayer, TakesATestInItsSectionAndKeepsTheRest)
{
    const QTemporaryDir work;
    const QString stripped = work.filePath(u"velt-player"_s);
    ASSERT_EQ(QProcess::execute(
                  u"objcopy"_s, { u"--strip-unneeded"_s, QStringLiteral(VELT_PLAYER_PATH), stripped }),
        0);
    const QByteArray player = fileContent(stripped);
    ASSERT_LT(player.size(), fileContent(QStringLiteral(VELT_PLAYER_PATH)).size());
    const qsizetype at = onlyEmptySection(player);
    ASSERT_GE(at, 0);

    const Fixture::Folder test(Fixture::bank(3));
    const QString out = work.filePath(u"pupil"_s);
    const PupilExport result = exportPupilProgram(carriedPayloadOfFolder(test.path()), stripped, out);
    ASSERT_TRUE(result.faults.isEmpty()) << result.faults.join(u'\n').toStdString();

    const QByteArray program = fileContent(out);
    ASSERT_EQ(program.size(), player.size());
    const qsizetype end = at + CarriedSection::kSize;
    EXPECT_EQ(
        program.first(at + CarriedSection::kMarkerSize), player.first(at + CarriedSection::kMarkerSize));
    EXPECT_EQ(program.sliced(end), player.sliced(end));
    EXPECT_NE(program.sliced(at, CarriedSection::kSize), player.sliced(at, CarriedSection::kSize));
}

} // namespace

} // namespace Velt
