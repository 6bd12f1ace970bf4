// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <string_view>

namespace Velt {

// A test that travels inside a program without a compiler: the player
// (velt-player) is built with a section of fixed size that holds no test, and
// the teacher's editor fills it in a copy of the player's file. The section is
// the marker, then a header: the size of the whole program's file, the size
// of the payload unpacked and packed (each 8 bytes, little-endian) and the
// BLAKE2b-256 of those three and the packed payload; then the packed payload,
// and zeros up to its end. The payload is the bank's resource tree in rcc's
// binary format, packed with zlib, so that no text of the test can be read
// in the file; the player unpacks and checks it, and registers it where velt
// has its bank compiled in (kShippedBankFolder).
namespace CarriedSection {

// The size reserved in the player. The largest test the build takes is a
// bank.json of 4 MiB and 29 figures of at most 225 × 137 pixels of 4 bytes,
// 3.4 MiB as carried; with their longest names and the tree it comes to
// 7.43 MiB unpacked (the exporter's tests write it), which fits even where
// it does not pack at all.
inline constexpr qsizetype kSize = qsizetype(8) * 1024 * 1024;

inline constexpr qsizetype kMarkerSize = 32;

// What the exporter looks for in the player's file: found once, followed by
// nothing but zeros, it is the empty section. The number is that of the
// section's form.
inline constexpr std::array<char, kMarkerSize> kMarker = [] {
    constexpr std::string_view text = "VELT-CARRIED-TEST-SECTION-2";
    static_assert(text.size() < kMarkerSize);
    std::array<char, kMarkerSize> marker {};
    text.copy(marker.data(), text.size());
    return marker;
}();

inline constexpr qsizetype kLengthSize = 8;
inline constexpr qsizetype kProgramSizeAt = kMarkerSize;
inline constexpr qsizetype kTreeSizeAt = kProgramSizeAt + kLengthSize;
inline constexpr qsizetype kPackedSizeAt = kTreeSizeAt + kLengthSize;
inline constexpr qsizetype kDigestAt = kPackedSizeAt + kLengthSize;
inline constexpr qsizetype kDigestSize = 32;
inline constexpr qsizetype kHeaderSize = kDigestAt + kDigestSize;
// The most bytes the packed payload may have.
inline constexpr qsizetype kCapacity = kSize - kHeaderSize;
// The most bytes the payload may have unpacked. zlib's stream of bytes that
// do not pack is at most 0.04 % and 13 bytes larger than they are
// (compressBound), so a tree of this size fits whatever its bytes.
inline constexpr qsizetype kMaxTreeSize = kCapacity - kCapacity / 1024;

// What follows the marker in a filled section: the header and the packed
// tree, without the zeros after it, for a program's file of `programSize`
// bytes. The tree must not be larger than kMaxTreeSize.
QByteArray filledBody(const QByteArray &tree, qint64 programSize);

} // namespace CarriedSection

// The test a section carries, checked.
struct CarriedTest
{
    // The resource tree, unpacked, whose every length and offset lies within
    // it (resourceTreeFault); empty when there is a fault.
    QByteArray tree;
    // Why there is no test to run, in Bulgarian, for the pupil's screen.
    QString fault;
};

// Reads a section: `section` is what the program's file holds from the
// section's start, CarriedSection::kSize bytes or, in a file cut short, fewer;
// `fileSize` is the size of the whole file. Nothing is read outside the view,
// and nothing is unpacked beyond the largest tree a test can have.
CarriedTest readCarriedSection(QByteArrayView section, qint64 fileSize);

// The test of a section, read and checked by readCarriedSection and
// registered as the resources under `folder` (":/bank" in the player) for as
// long as this object lives.
class MountedCarriedTest
{
public:
    MountedCarriedTest(QByteArrayView section, qint64 fileSize, const QString &folder);
    ~MountedCarriedTest();
    MountedCarriedTest(const MountedCarriedTest &) = delete;
    MountedCarriedTest &operator=(const MountedCarriedTest &) = delete;

    // Why there is no test to run; empty when it is registered.
    const QString &fault() const { return m_fault; }

private:
    QByteArray m_tree;
    QString m_folder;
    QString m_fault;
};

} // namespace Velt
