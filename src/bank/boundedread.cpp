// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/boundedread.h"

#include <QFile>

#include <algorithm>

namespace Velt {

QByteArray readBounded(QFile &file, qint64 expectedSize, qint64 limit)
{
    // QIODevice::read keeps the capacity it asked for, so asking for the
    // limit would hold a megabyte for every small figure.
    QByteArray bytes = file.read(std::clamp<qint64>(expectedSize, 0, limit) + 1);
    if (bytes.size() > expectedSize && bytes.size() <= limit)
        bytes += file.read(limit + 1 - bytes.size());
    bytes.squeeze();
    return bytes;
}

} // namespace Velt
