// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/progressbars.h"

#include <gtest/gtest.h>

namespace Velt {

namespace {

// Checks ProgressBars geometry in twips. The done part always starts at 240 and is 50 wide plus
// count × 10525 / n. The rest starts at doneLeft + doneWidth and runs to 10525. For count 5 of 21
// that is 50 + 5 × 10525 / 21 = 2555.95, so the rest starts at 2795.95 and is 10525 − 2795.95 =
// 7729.05 wide. kTolerance covers the two decimals the rows are written with.
constexpr double kTolerance = 0.005;

struct BarRow
{
    const char *name;
    int count;
    int n;
    double doneWidth;
    double restLeft;
    double restWidth;
};

class BarGeometry : public ::testing::TestWithParam<BarRow>
{
};

TEST_P(BarGeometry, DonePartGrowsWithTheCount)
{
    const BarRow &row = GetParam();
    const ProgressBars::Geometry bar = ProgressBars::geometry(row.count, row.n);
    EXPECT_DOUBLE_EQ(bar.doneLeft, 240);
    EXPECT_NEAR(bar.doneWidth, row.doneWidth, kTolerance);
    EXPECT_NEAR(bar.restLeft, row.restLeft, kTolerance);
    EXPECT_NEAR(bar.restWidth, row.restWidth, kTolerance);
}

// The bar end with the design layout is the Back button's right edge, 10575
// twips, less 50.
INSTANTIATE_TEST_SUITE_P(Rows, BarGeometry,
    ::testing::Values(BarRow { "PositionFive", 5, 21, 2555.95, 2795.95, 7729.05 },
        BarRow { "TwoAnswersDrawn", 2, 21, 1052.38, 1292.38, 9232.62 },
        BarRow { "AtTheStart", 0, 21, 50, 290, 10235 },
        BarRow { "LastOfTwentyOne", 20, 21, 10073.81, 10313.81, 211.19 },
        BarRow { "LastOfTwentyNine", 28, 29, 10212.07, 10452.07, 72.93 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AnsweredBar, OneAnswerLooksLikeNone)
{
    // answeredBar draws one answer fewer than it is given, never below none. 1 of 21 gives the
    // bare 50, and 3 of 21 gives 50 + 2 × 10525 / 21 = 1052.38.
    EXPECT_DOUBLE_EQ(ProgressBars::answeredBar(0, 21).doneWidth, 50);
    EXPECT_DOUBLE_EQ(ProgressBars::answeredBar(1, 21).doneWidth, 50);
    EXPECT_NEAR(ProgressBars::answeredBar(3, 21).doneWidth, 1052.38, kTolerance);
}

TEST(AnsweredBar, AllAnsweredMatchesTheLastPosition)
{
    for (int n : { 3, 21, 29 }) {
        EXPECT_DOUBLE_EQ(
            ProgressBars::answeredBar(n, n).doneWidth, ProgressBars::positionBar(n - 1, n).doneWidth)
            << "n = " << n;
    }
}

} // namespace

} // namespace Velt
