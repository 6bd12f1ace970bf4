// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace Velt::Packing {

// The bytes as a zlib stream, packed as tightly as zlib can; the same bytes
// give the same stream.
QByteArray pack(QByteArrayView bytes);

// The bytes a zlib stream unpacks to, when they are exactly `size` bytes and
// the stream ends with the last of `packed`; nullopt otherwise. It never
// holds more than `size` + 1 bytes, however much the stream would give: a
// small stream that unpacks to gigabytes is refused after `size` + 1 bytes.
std::optional<QByteArray> unpack(QByteArrayView packed, qsizetype size);

} // namespace Velt::Packing
