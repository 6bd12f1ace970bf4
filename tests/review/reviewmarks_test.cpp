#include "review/reviewmarks.h"
#include "run/colours.h"

#include <gtest/gtest.h>

namespace {

constexpr quint32 N = kWindowBlue;
constexpr quint32 G = kGreen;
constexpr quint32 R = kRed;

struct MarkRow
{
    const char *name;
    std::optional<int> chosen;
    std::optional<int> correct;
    bool chosenIsRight;
    std::array<quint32, 5> colours;
};

class OptionColours : public ::testing::TestWithParam<MarkRow>
{
};

TEST_P(OptionColours, MarkTheChoiceAndTheKey)
{
    const MarkRow &row = GetParam();
    EXPECT_EQ(ReviewMarks::optionColours(row.chosen, row.correct, row.chosenIsRight), row.colours);
}

INSTANTIATE_TEST_SUITE_P(Rows, OptionColours,
    ::testing::Values(MarkRow { "Right", 2, 2, true, { N, N, G, N, N } },
        MarkRow { "WrongWithTheKeyShown", 0, 3, false, { R, N, N, G, N } },
        MarkRow { "WrongWithNoKeyShown", 1, std::nullopt, false, { N, R, N, N, N } },
        MarkRow { "Unanswered", std::nullopt, 1, false, { N, N, N, N, N } },
        // Two boxes equal to the key: the higher one is recorded, the lower
        // one chosen and right.
        MarkRow { "RightUnderTheLowerOfTwoKeys", 0, 2, true, { G, N, G, N, N } },
        MarkRow { "FifthOption", 4, 4, true, { N, N, N, N, G } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReviewStrip, GreenOnlyForARightAnswer)
{
    EXPECT_EQ(ReviewMarks::stripColour(Verdict::Right), kGreen);
    EXPECT_EQ(ReviewMarks::stripColour(Verdict::Wrong), kRed);
    EXPECT_EQ(ReviewMarks::stripColour(Verdict::Unanswered), kRed);
}

struct InfoRow
{
    const char *name;
    Verdict verdict;
    bool explanations;
    QStringList solution;
    const char *info;
};

class ReviewInfoText : public ::testing::TestWithParam<InfoRow>
{
};

TEST_P(ReviewInfoText, GivesTheSolutionOfAnAnsweredQuestion)
{
    const InfoRow &row = GetParam();
    EXPECT_EQ(
        ReviewMarks::infoText(row.verdict, row.explanations, row.solution), QString::fromUtf8(row.info));
}

INSTANTIATE_TEST_SUITE_P(Rows, ReviewInfoText,
    ::testing::Values(
        InfoRow { "EveryLineEndsInCrLf", Verdict::Wrong, true, { "a", "", "c" }, "a\r\n\r\nc\r\n" },
        InfoRow { "RightToo", Verdict::Right, true, { "a" }, "a\r\n" },
        InfoRow { "NoLines", Verdict::Right, true, {}, "" },
        InfoRow { "SolutionsOff", Verdict::Right, false, { "a" }, "" },
        InfoRow { "Unanswered", Verdict::Unanswered, true, { "a" }, "Няма въведен отговор!" },
        InfoRow { "UnansweredWithSolutionsOff", Verdict::Unanswered, false, {}, "Няма въведен отговор!" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
