// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/reviewmarks.h"

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using Mark = ReviewMarks::Mark;
// One-letter aliases let each row's marks read as a picture of the options: o for none, V for
// right, X for wrong.
constexpr Mark o = Mark::None;
constexpr Mark V = Mark::Right;
constexpr Mark X = Mark::Wrong;

struct MarkRow
{
    const char *name;
    // These are option indices. chosen is empty for an unanswered position, and correct is empty
    // when no key is shown.
    std::optional<int> chosen;
    std::optional<int> correct;
    bool chosenIsRight;
    std::array<Mark, BankLimits::kMaxAnswers> marks;
};

class OptionMarks : public ::testing::TestWithParam<MarkRow>
{
};

TEST_P(OptionMarks, MarkTheChoiceAndTheKey)
{
    const MarkRow &row = GetParam();
    // The whole array is compared, so every option beyond the marked ones must stay None.
    EXPECT_EQ(ReviewMarks::optionMarks(row.chosen, row.correct, row.chosenIsRight), row.marks);
}

// Traced: Wrong with chosen 0 and key 3 gives X at 0 and V at 3. With the key withheld, only the X
// remains. With nothing chosen, no option is marked, not even the key.
INSTANTIATE_TEST_SUITE_P(Rows, OptionMarks,
    ::testing::Values(MarkRow { "Right", 2, 2, true, { o, o, V, o, o } },
        MarkRow { "WrongWithTheKeyShown", 0, 3, false, { X, o, o, V, o } },
        MarkRow { "WrongWithNoKeyShown", 1, std::nullopt, false, { o, X, o, o, o } },
        MarkRow { "Unanswered", std::nullopt, 1, false, { o, o, o, o, o } },
        // Two boxes equal to the key: the higher one is recorded, the lower
        // one chosen and right.
        MarkRow { "RightUnderTheLowerOfTwoKeys", 0, 2, true, { V, o, V, o, o } },
        MarkRow { "FifthOption", 4, 4, true, { o, o, o, o, V } }),
    [](const auto &info) { return std::string(info.param.name); });

struct DescriptionRow
{
    const char *name;
    // mark is the sign on the option; positionAnswered is false when the pupil left the position
    // empty.
    Mark mark;
    bool chosen;
    bool positionAnswered;
    const char *description;
};

class OptionDescription : public ::testing::TestWithParam<DescriptionRow>
{
};

TEST_P(OptionDescription, SaysWhetherChosenRightOrBoth)
{
    const DescriptionRow &row = GetParam();
    // Compared as std::string, so the row's UTF-8 literal can be used as it is.
    EXPECT_EQ(ReviewMarks::optionDescription(row.mark, row.chosen, row.positionAnswered).toStdString(),
        row.description);
}

INSTANTIATE_TEST_SUITE_P(Rows, OptionDescription,
    ::testing::Values(DescriptionRow { "ChosenAndRight", Mark::Right, true, true, "Избран и верен отговор" },
        DescriptionRow { "RightOnly", Mark::Right, false, true, "Верен отговор" },
        DescriptionRow { "ChosenAndWrong", Mark::Wrong, true, true, "Избран, грешен отговор" },
        DescriptionRow {
            "NeitherBesideAnAnswer", Mark::None, false, true, "Нито избран, нито верен отговор" },
        // An unanswered position marks nothing, not even the key: saying
        // "not right" of every option would be false of one.
        DescriptionRow { "UnmarkedWithoutAnAnswer", Mark::None, false, false, "Не е избран" }),
    [](const auto &info) { return std::string(info.param.name); });

// The strip says in words what its colour means, so that red for a wrong
// answer is not heard as "answered".
TEST(ReviewStrip, SaysRightWrongOrNoAnswer)
{
    // Each of the three verdicts maps to its own sentence, and nothing else is passed in.
    EXPECT_EQ(ReviewMarks::stripDescription(Verdict::Right), u"Отговорът е верен"_s);
    EXPECT_EQ(ReviewMarks::stripDescription(Verdict::Wrong), u"Отговорът е грешен"_s);
    EXPECT_EQ(ReviewMarks::stripDescription(Verdict::Unanswered), u"Няма въведен отговор"_s);
}

struct InfoRow
{
    const char *name;
    Verdict verdict;
    bool explanations;
    // solution holds the lines of the worked answer, which appear only when explanations is on.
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

// Traced: { a, empty, c } becomes a, CRLF, CRLF, c, CRLF, since each line ends in CRLF, including
// the last and the empty one. No lines, or explanations off, give an empty text. Unanswered gives
// its fixed notice whatever the other two inputs are.
INSTANTIATE_TEST_SUITE_P(Rows, ReviewInfoText,
    ::testing::Values(
        InfoRow { "EveryLineEndsInCrLf", Verdict::Wrong, true, { u"a"_s, u""_s, u"c"_s }, "a\r\n\r\nc\r\n" },
        InfoRow { "RightToo", Verdict::Right, true, { u"a"_s }, "a\r\n" },
        InfoRow { "NoLines", Verdict::Right, true, {}, "" },
        InfoRow { "SolutionsOff", Verdict::Right, false, { u"a"_s }, "" },
        InfoRow { "Unanswered", Verdict::Unanswered, true, { u"a"_s }, "Няма въведен отговор!" },
        InfoRow { "UnansweredWithSolutionsOff", Verdict::Unanswered, false, {}, "Няма въведен отговор!" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
