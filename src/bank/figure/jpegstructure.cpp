// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/figure/jpegstructure.h"

namespace Velt {

namespace {

constexpr unsigned char kMarkerStart = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
// Like a restart, this marker stands alone, with no length after it.
constexpr unsigned char kTemporary = 0x01;

// After 0xFF, a 0x00 is a stuffed byte in coded data and 0xD0 to 0xD7 are restart markers. Neither
// carries a length.
bool isRestartOrStuffing(unsigned char markerByte)
{
    return markerByte == 0x00 || (markerByte >= 0xD0 && markerByte <= 0xD7);
}

} // namespace

JpegStructure readJpegStructure(const QByteArray &data)
{
    JpegStructure structure;
    const qsizetype size = data.size();
    const auto byte = [&data](qsizetype i) { return static_cast<unsigned char>(data.at(i)); };
    // Fewer than four bytes cannot hold both the start marker and the end marker.
    if (size < 4 || byte(0) != kMarkerStart || byte(1) != kStartOfImage)
        return structure;
    qsizetype i = 2;
    while (i + 1 < size) {
        // Any byte other than 0xFF where a marker should begin ends the walk, leaving complete
        // false.
        if (byte(i) != kMarkerStart)
            return structure;
        // 0xFF fill bytes before a marker are skipped, so that marker is the last 0xFF's follower.
        while (i + 1 < size && byte(i + 1) == kMarkerStart)
            ++i;
        if (i + 1 >= size)
            return structure;
        const unsigned char marker = byte(i + 1);
        i += 2;
        if (marker == kEndOfImage) {
            structure.complete = true;
            return structure;
        }
        if (isRestartOrStuffing(marker) || marker == kTemporary)
            continue;
        if (i + 1 >= size)
            return structure;
        // The big-endian length counts its own two bytes. For example, 00 10 gives 16 and skips 14
        // bytes of payload, so a length below 2 is malformed.
        const qsizetype length = (qsizetype(byte(i)) << 8) | byte(i + 1);
        if (length < 2 || i + length > size)
            return structure;
        i += length;
        // After a scan header comes coded data, which ends at the first marker
        // that is neither a stuffed 0xFF nor a restart.
        if (marker == kStartOfScan) {
            ++structure.scans;
            // Stops with i on the 0xFF of the next real marker. If there is none, the outer loop
            // ends with complete still false.
            while (i + 1 < size && !(byte(i) == kMarkerStart && !isRestartOrStuffing(byte(i + 1))))
                ++i;
        }
    }
    return structure;
}

} // namespace Velt
