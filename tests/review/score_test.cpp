// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/score.h"

#include <gtest/gtest.h>

namespace Velt {

namespace {

struct PercentRow
{
    const char *name;
    int right;
    // n is the question count, the denominator of both the fraction and the percentage.
    int n;
    const char *text;
};

class ResultText : public ::testing::TestWithParam<PercentRow>
{
};

TEST_P(ResultText, DropsTheFraction)
{
    EXPECT_EQ(Score::resultText(GetParam().right, GetParam().n), QString::fromUtf8(GetParam().text));
}

// The percentage is truncated, not rounded: 2/3 is 66.67 and shows 66, 20/21 is 95.2 and shows 95,
// and 15/21 is 71.4 and shows 71.
INSTANTIATE_TEST_SUITE_P(Rows, ResultText,
    ::testing::Values(PercentRow { "None", 0, 21, "0/21 = 0%" },
        PercentRow { "OneOfThree", 1, 3, "1/3 = 33%" }, PercentRow { "TwoOfThree", 2, 3, "2/3 = 66%" },
        PercentRow { "FifteenOfTwentyOne", 15, 21, "15/21 = 71%" },
        PercentRow { "TwentyOfTwentyOne", 20, 21, "20/21 = 95%" },
        PercentRow { "All", 21, 21, "21/21 = 100%" },
        PercentRow { "AllOfTwentyNine", 29, 29, "29/29 = 100%" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CountRight, CountsOnlyRightAnswers)
{
    // Seven positions, three of them Right. Wrong and Unanswered add nothing, and an empty list
    // counts 0.
    std::vector<PositionRecord> positions(7);
    const Verdict verdicts[7] = { Verdict::Right, Verdict::Wrong, Verdict::Unanswered, Verdict::Right,
        Verdict::Wrong, Verdict::Right, Verdict::Unanswered };
    for (std::size_t p = 0; p < positions.size(); ++p)
        positions[p].verdict = verdicts[p];
    EXPECT_EQ(Score::countRight(positions), 3);
    EXPECT_EQ(Score::countRight({}), 0);
}

struct VerdictRow
{
    const char *name;
    const char *first;
    const char *last;
    int answered;
    const char *verdict;
};

class GuessVerdict : public ::testing::TestWithParam<VerdictRow>
{
};

TEST_P(GuessVerdict, ComparesTheTwoCopies)
{
    const VerdictRow &row = GetParam();
    // The fourth argument, 21, is the question count that the answered count is checked against.
    EXPECT_EQ(
        Score::guessVerdict(QString::fromUtf8(row.first), QString::fromUtf8(row.last), row.answered, 21),
        QString::fromUtf8(row.verdict));
}

// Only equal copies with all 21 answered pass. Any difference, even a trailing blank, gives the
// doubtful verdict. An incomplete count wins over a difference, as the last row shows with 0
// answered and unlike copies.
INSTANTIATE_TEST_SUITE_P(Rows, GuessVerdict,
    ::testing::Values(VerdictRow { "Alike", "108°;", "108°;", 21, "Проверка - Да" },
        VerdictRow { "Different", "108°;", "92°;", 21, "Вероятно!" },
        VerdictRow { "TrailingBlankDiffers", "108°;", "108°; ", 21, "Вероятно!" },
        VerdictRow { "AlikeButOneOpen", "108°;", "108°;", 20, "Частично!" },
        VerdictRow { "NothingAnswered", "Pyrwi", "Posleden", 0, "Частично!" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
