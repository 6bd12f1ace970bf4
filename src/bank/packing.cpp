// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/packing.h"

// next_in of a stream is const: it never writes to what it unpacks.
#define ZLIB_CONST
#include <zlib.h>

#include <limits>

namespace Velt::Packing {

QByteArray pack(QByteArrayView bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray packed(static_cast<qsizetype>(size), Qt::Uninitialized);
    const int result = compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
        reinterpret_cast<const Bytef *>(bytes.data()), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    // compressBound is room enough for any input: only memory can run out,
    // which Qt's own containers meet the same way.
    if (result != Z_OK)
        qBadAlloc();
    packed.truncate(static_cast<qsizetype>(size));
    return packed;
}

std::optional<QByteArray> unpack(QByteArrayView packed, qsizetype size)
{
    if (size < 0 || size >= std::numeric_limits<uInt>::max()
        || packed.size() > std::numeric_limits<uInt>::max())
        return std::nullopt;
    // One byte more than the size tells a stream that would give more.
    QByteArray bytes(size + 1, Qt::Uninitialized);
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<const Bytef *>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef *>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == uLong(size) && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole)
        return std::nullopt;
    bytes.truncate(size);
    return bytes;
}

} // namespace Velt::Packing
