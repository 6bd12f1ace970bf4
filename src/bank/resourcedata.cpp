// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/resourcedata.h"

#include <QResource>

namespace Velt {

QByteArray resourceInPlace(const QString &path)
{
    // Only a path starting with ':' names a compiled-in file, so any other gives a null array.
    if (!path.startsWith(u':'))
        return QByteArray();
    const QResource resource(path);
    // Compressed data would need unpacking into a copy.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QByteArray();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

} // namespace Velt
