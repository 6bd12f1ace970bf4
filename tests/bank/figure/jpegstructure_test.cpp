// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/figure/jpegstructure.h"
#include "support/jpegfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

namespace {

using JpegFixture::jpeg;

// Every strict prefix of each file, from 0 bytes up to one byte short, must read as incomplete.
// The files are the shipped figure, a baseline JPEG and a progressive one.
TEST(JpegCompleteness, NoFigureCutShortPassesForComplete)
{
    const QByteArray jpegs[] = { JpegFixture::shippedFigure(), jpeg({ 200, 120 }), jpeg({ 200, 120 }, true) };
    for (const QByteArray &whole : jpegs) {
        // An empty fixture would make the prefix loop run zero times and pass without testing
        // anything.
        ASSERT_FALSE(whole.isEmpty());
        EXPECT_TRUE(readJpegStructure(whole).complete);
        for (qsizetype length = 0; length < whole.size(); ++length)
            ASSERT_FALSE(readJpegStructure(whole.left(length)).complete)
                << "cut to " << length << " of " << whole.size();
    }
}

TEST(JpegCompleteness, BytesBetweenSegmentsAreRefused)
{
    QByteArray broken = jpeg({ 20, 10 });
    // The four bytes go straight after the two-byte start marker, between segments, where no
    // segment can hold them.
    broken.insert(2, "junk");
    EXPECT_FALSE(readJpegStructure(broken).complete);
}

// One parameter per file: make builds the bytes, and scans is the number of scans the reader must
// count.
struct ScansCase
{
    const char *name;
    std::function<QByteArray()> make;
    int scans;
};

class JpegScans : public ::testing::TestWithParam<ScansCase>
{
};

TEST_P(JpegScans, AreCountedAsTheDecoderMeetsThem)
{
    const JpegStructure structure = readJpegStructure(GetParam().make());
    EXPECT_TRUE(structure.complete);
    EXPECT_EQ(structure.scans, GetParam().scans);
}

// A comment segment with a scan marker inside it, right after the start marker.
QByteArray withScanMarkerInAComment(const QByteArray &data)
{
    // A comment segment (FF FE) with length 6 covers its two length bytes plus four marker bytes.
    // A reader that skips segments by their length sees no scan there, so the count stays 1.
    return data.left(2) + QByteArray("\xFF\xFE\x00\x06\xFF\xDA\xFF\xDA", 8) + data.mid(2);
}

INSTANTIATE_TEST_SUITE_P(Files, JpegScans,
    ::testing::Values(ScansCase { "Baseline",
                          [] {
                              return jpeg({ 20, 10 });
                          },
                          1 },
        ScansCase { "Progressive",
            [] {
                return jpeg({ 20, 10 }, true);
            },
            JpegFixture::kProgressiveScans },
        ScansCase { "ProgressiveWithRepeatedScans",
            [] {
                // Five scans repeated on top of the fixture's progressive scans, so the count must
                // grow by exactly five.
                return JpegFixture::withRepeatedScans({ 20, 10 }, 5);
            },
            JpegFixture::kProgressiveScans + 5 },
        ScansCase { "ScanMarkersInsideAComment",
            [] {
                return withScanMarkerInAComment(jpeg({ 20, 10 }));
            },
            1 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
