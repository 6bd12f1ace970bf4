// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/permutations.h"
#include "run/questionorder.h"
#include "support/orderdigits.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

struct StepRow
{
    const char *name;
    int n;
    std::vector<double> draws;
    int step;
    int drawsUsed;
    int candidatesLeft;
};

class ChooseOrderStep : public ::testing::TestWithParam<StepRow>
{
};

TEST_P(ChooseOrderStep, TrimsDrawsAndRedrawsDividingSteps)
{
    const StepRow &row = GetParam();
    std::vector<int> candidates = stepCandidates();
    ScriptedRandom random(row.draws);
    EXPECT_EQ(chooseOrderStep(candidates, row.n, random), row.step);
    EXPECT_EQ(random.drawn(), row.drawsUsed);
    EXPECT_EQ(static_cast<int>(candidates.size()), row.candidatesLeft);
}

INSTANTIATE_TEST_SUITE_P(Rows, ChooseOrderStep,
    ::testing::Values(
        // Only "2" is below 3.
        StepRow { "ThreeTakesTwo", 3, { 0.93 }, 2, 1, 1 },
        // 2 divides 4, so every draw of row 0 is drawn again until "3".
        StepRow { "FourRedrawsTwo", 4, { 0.0, 0.5, 0.05 }, 3, 2, 2 },
        StepRow { "SixOnlyFive", 6, { 0.0, 0.1, 0.2 }, 5, 3, 3 },
        // r = 0.25 gives 2.5, rounded to 2: row 2 is step 5.
        StepRow { "TwentyOneQuarterGivesFive", 21, { 0.25 }, 5, 1, 8 },
        // r = 0.75 gives 7.5, rounded to 8, mod 8: row 0 is step 2.
        StepRow { "TwentyOneThreeQuartersGivesTwo", 21, { 0.75 }, 2, 1, 8 },
        // Row 1 ("3") and row 3 ("7") divide 21 and are drawn again.
        StepRow { "TwentyOneRedrawsThreeAndSeven", 21, { 0.1, 0.3, 0.4 }, 11, 3, 8 },
        StepRow { "TwentyOneTopDrawWraps", 21, { 0.999 }, 5, 1, 8 },
        StepRow { "ThirtyRedrawsTwoThreeFive", 30, { 0.0, 0.1, 0.2, 0.9 }, 29, 4, 10 },
        // "31" equals N and goes.
        StepRow { "ThirtyOneDropsItself", 31, { 0.96 }, 2, 1, 10 },
        StepRow { "ThirtyFiveKeepsAll", 35, { 0.95 }, 31, 1, 11 },
        StepRow { "ThirtyFiveJustBelow", 35, { 0.94 }, 29, 1, 11 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ChooseOrderStepLimits, TooFewQuestionsFallBackToStepOneWithoutDrawing)
{
    std::vector<int> candidates = stepCandidates();
    ScriptedRandom random({});
    EXPECT_EQ(chooseOrderStep(candidates, 2, random), 1);
    EXPECT_EQ(random.drawn(), 0);
}

// The chance of each step for N = 21, from the width of the r-range that
// lands on each integer: a midpoint grid of 2000 steps never meets a
// rounding boundary, so counting it gives the exact widths.
TEST(ChooseOrderStepLimits, TwentyOneGivesTwoAndFiveMoreOftenThanTheRest)
{
    constexpr int grid = 2000;
    std::vector<int> trimmed = stepCandidates();
    {
        ScriptedRandom warmUp({ 0.25 });
        chooseOrderStep(trimmed, 21, warmUp);
    }
    std::map<int, int> width;
    for (int i = 0; i < grid; ++i) {
        const double r = (i + 0.5) / grid;
        const int step
            = trimmed.at(static_cast<std::size_t>(stepDrawIndex(r, static_cast<int>(trimmed.size()))));
        if (21 % step != 0)
            ++width[step];
    }
    const int accepted = std::accumulate(
        width.begin(), width.end(), 0, [](int sum, const auto &entry) { return sum + entry.second; });
    const std::map<int, std::pair<int, int>> expected = { { 2, { 3, 14 } }, { 5, { 3, 14 } },
        { 11, { 1, 7 } }, { 13, { 1, 7 } }, { 17, { 1, 7 } }, { 19, { 1, 7 } } };
    ASSERT_EQ(width.size(), expected.size());
    for (const auto &[step, fraction] : expected)
        EXPECT_EQ(width[step] * fraction.second, fraction.first * accepted) << "step " << step;
}

std::vector<int> walk(int step, int n)
{
    std::vector<int> order;
    for (int i = 1; i <= n; ++i)
        order.push_back(questionAtPosition(step, i, n));
    return order;
}

// Every order the draws can reach, found by drawing across the whole range
// of r, against the count a teacher is told.
TEST(QuestionOrderCount, MatchesTheOrdersTheDrawsReach)
{
    constexpr int grid = 200;
    for (int n = 3; n <= 29; ++n) {
        std::set<std::vector<int>> orders;
        for (int i = 0; i < grid; ++i) {
            std::vector<int> candidates = stepCandidates();
            // Each walk draws until a step qualifies; the later draws cycle
            // through the grid so that every walk ends.
            std::vector<double> draws;
            for (int d = 0; d < grid; ++d)
                draws.push_back(((i + d) % grid + 0.5) / grid);
            ScriptedRandom random(draws);
            orders.insert(walk(chooseOrderStep(candidates, n, random), n));
        }
        EXPECT_EQ(questionOrderCount(n), static_cast<int>(orders.size())) << "n = " << n;
    }
    EXPECT_EQ(questionOrderCount(6), 1);
    EXPECT_EQ(questionOrderCount(21), 6);
}

// Only runs that always show one order warn, and the warning names the run.
TEST(SingleOrderWarning, OnlyWhereEveryStartShowsTheSameOrder)
{
    for (int n = 3; n <= 29; ++n) {
        const QString warning = singleOrderWarning(n);
        EXPECT_EQ(warning.isEmpty(), questionOrderCount(n) > 1) << "n = " << n;
        if (!warning.isEmpty()) {
            EXPECT_TRUE(warning.startsWith(u"тестът има %1 позиции"_s.arg(n))) << "n = " << n;
        }
    }
}

TEST(QuestionOrder, StepTwoOfTwentyOne)
{
    EXPECT_EQ(walk(2, 21),
        (std::vector<int> { 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 0 }));
}

TEST(QuestionOrder, StepFiveOfTwentyOne)
{
    EXPECT_EQ(walk(5, 21),
        (std::vector<int> { 5, 10, 15, 20, 4, 9, 14, 19, 3, 8, 13, 18, 2, 7, 12, 17, 1, 6, 11, 16, 0 }));
}

TEST(QuestionOrder, ReversedForFourAndSix)
{
    EXPECT_EQ(walk(3, 4), (std::vector<int> { 3, 2, 1, 0 }));
    EXPECT_EQ(walk(5, 6), (std::vector<int> { 5, 4, 3, 2, 1, 0 }));
    EXPECT_EQ(walk(2, 3), (std::vector<int> { 2, 1, 0 }));
}

struct AnswerOrderRow
{
    const char *name;
    int k;
    double r;
    const char *order;
};

class AnswerOrderDraw : public ::testing::TestWithParam<AnswerOrderRow>
{
};

TEST_P(AnswerOrderDraw, DrawsARowOfThePermutationTable)
{
    const AnswerOrderRow &row = GetParam();
    EXPECT_EQ(orderDigits(answerOrdersOf(row.k).at(static_cast<std::size_t>(answerOrderIndex(row.r, row.k)))),
        QString::fromLatin1(row.order));
}

INSTANTIATE_TEST_SUITE_P(Rows, AnswerOrderDraw,
    ::testing::Values(AnswerOrderRow { "HalfGives4213", 4, 0.5, "4213" }, // 500 mod 24 = 20
        AnswerOrderRow { "ZeroGivesTheFirst", 4, 0.0, "1234" },
        AnswerOrderRow { "TwoAnswersEven", 2, 0.5, "12" }, AnswerOrderRow { "TwoAnswersOdd", 2, 0.001, "21" },
        AnswerOrderRow { "TopGivesThousand", 5, 0.9999, "24513" }, // 1000 mod 120 = 40
        AnswerOrderRow { "FiveAnswers", 5, 0.119, "54321" }), // 119
    [](const auto &info) { return std::string(info.param.name); });

TEST(AnswerOrderDraw, ACountWithoutOrdersGivesTheFirstInsteadOfDividingByZero)
{
    EXPECT_EQ(answerOrderIndex(0.9, 0), 0);
    EXPECT_EQ(answerOrderIndex(0.9, 6), 0);
}

} // namespace

} // namespace Velt
