// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <string_view>

namespace Velt {

// A test that travels inside a program without a compiler: the player
// (velt-player) is built with a section of fixed size that holds no test, and
// the teacher's editor fills it in a copy of the player's file. The section is
// the marker, then a header of the payload's length (8 bytes, little-endian)
// and its BLAKE2b-256, then the payload, and zeros up to its end. The payload is
// the bank's resource tree in rcc's binary format, which the player registers
// where velt has its bank compiled in (kShippedBankFolder).
namespace CarriedSection {

// The size reserved in the player. The largest test the build takes is a
// bank.json of 4 MiB and 29 figures of at most 225 × 137 pixels of 4 bytes,
// 3.4 MiB as carried; with their longest names and the tree it comes to
// 7.43 MiB (the exporter's tests write it), which leaves more than half a
// megabyte of the 8 MiB spare.
inline constexpr qsizetype kSize = qsizetype(8) * 1024 * 1024;

inline constexpr qsizetype kMarkerSize = 32;

// What the exporter looks for in the player's file: found once, followed by
// nothing but zeros, it is the empty section.
inline constexpr std::array<char, kMarkerSize> kMarker = [] {
    constexpr std::string_view text = "VELT-CARRIED-TEST-SECTION-1";
    static_assert(text.size() < kMarkerSize);
    std::array<char, kMarkerSize> marker {};
    text.copy(marker.data(), text.size());
    return marker;
}();

inline constexpr qsizetype kLengthSize = 8;
inline constexpr qsizetype kDigestSize = 32;
inline constexpr qsizetype kHeaderSize = kMarkerSize + kLengthSize + kDigestSize;
// The most bytes a payload may have.
inline constexpr qsizetype kCapacity = kSize - kHeaderSize;

// What follows the marker in a filled section: the header and the payload,
// without the zeros after it. The payload must not be larger than kCapacity.
QByteArray filledBody(const QByteArray &payload);

} // namespace CarriedSection

// The test a section carries, checked.
struct CarriedTest
{
    // The payload where it lies in the section; null when there is a fault.
    const uchar *payload = nullptr;
    qsizetype size = 0;
    // Why there is no test to run, in Bulgarian, for the pupil's screen.
    QString fault;
};

// Reads the section of CarriedSection::kSize bytes at `section`: its marker,
// the payload's length and checksum.
CarriedTest readCarriedSection(const uchar *section);

// Checks the section and registers its payload as the resources under
// `folder` (":/bank" in the player); the fault when there is no test to run.
QString mountCarriedTest(const uchar *section, const QString &folder);

} // namespace Velt
