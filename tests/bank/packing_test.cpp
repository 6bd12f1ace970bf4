// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/packing.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

namespace {

// The fixed seed 7 gives the same bytes on every run, and random bytes barely compress, which
// tests packing of data that may grow.
QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// The text holds the word "key" in plain bytes, so the last check can see whether packing hides
// it.
const QByteArray kText
    = QByteArrayLiteral("{ \"questions\": [ { \"text\": \"Ъгъл ACB = ?\", \"key\": \"108°;\" } ] }");

TEST(Packing, UnpacksWhatItPackedAndHidesTheText)
{
    // Text, 100 000 random bytes and the empty array must each come back exactly from unpack.
    for (const QByteArray &bytes : { kText, noise(100'000), QByteArray() }) {
        const QByteArray packed = Packing::pack(bytes);
        // Packing the same bytes twice must give the same stream.
        EXPECT_EQ(Packing::pack(bytes), packed);
        // Unpack is given the exact unpacked size; the refused cases show that a size one off
        // either way fails.
        EXPECT_EQ(Packing::unpack(packed, bytes.size()), bytes);
    }
    EXPECT_FALSE(Packing::pack(kText).contains("key"));
}

struct RefusedCase
{
    const char *name;
    std::function<QByteArray()> packed;
    qsizetype size;
};

class RefusedStream : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedStream, UnpacksToNothing)
{
    // The result must test false: the stream is refused rather than given back as bytes.
    EXPECT_FALSE(Packing::unpack(GetParam().packed(), GetParam().size));
}

INSTANTIATE_TEST_SUITE_P(Streams, RefusedStream,
    ::testing::Values(RefusedCase { "SizeOneShort", [] { return Packing::pack(kText); }, kText.size() - 1 },
        RefusedCase { "SizeOneMore", [] { return Packing::pack(kText); }, kText.size() + 1 },
        RefusedCase { "NegativeSize", [] { return Packing::pack(kText); }, -1 },
        RefusedCase { "CutShort", [] { return Packing::pack(kText).chopped(1); }, kText.size() },
        RefusedCase { "BytesAfterTheStream", [] { return Packing::pack(kText).append('\0'); }, kText.size() },
        RefusedCase { "AByteChanged",
            [] {
                QByteArray packed = Packing::pack(kText);
                // XOR with 0x10 flips one bit of the middle byte, so the stream's length stays the
                // same but its content no longer checks out.
                packed[packed.size() / 2] = static_cast<char>(packed.at(packed.size() / 2) ^ 0x10);
                return packed;
            },
            kText.size() },
        RefusedCase { "NoStream", [] { return QByteArray("not a zlib stream"); }, 17 },
        RefusedCase { "Nothing", [] { return QByteArray(); }, 0 },
        // 32 MiB of zeros in 32 kB: only a megabyte and a byte of it is ever
        // unpacked.
        RefusedCase {
            "Bomb", [] { return Packing::pack(QByteArray(32 * 1024 * 1024, '\0')); }, 1024 * 1024 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
