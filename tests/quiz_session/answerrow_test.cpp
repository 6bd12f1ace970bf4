// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/layout.h"
#include "quiz_session/texts.h"
#include "quiz_session/twips.h"
#include "quiz_session/windowfont.h"
#include "support/bankfixture.h"

#include <QFontMetrics>
#include <QRect>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using Layout::AnswerRow;
using Layout::Twips;

constexpr int kMaxAnswers = BankLimits::kMaxAnswers;

// An option's place in the client area, as its box's is: the design gives it
// from the top left corner of the options' frame.
Twips inClientArea(const Twips &option)
{
    return { Layout::kOptionFrame.left + option.left, Layout::kOptionFrame.top + option.top, option.width,
        option.height };
}

int rightOf(const Twips &place)
{
    return place.left + place.width;
}

// The longest word of any answer of the shipped test, in the window font.
int widestAnswerWord(const QFontMetrics &metrics)
{
    const BankLoad load = Fixture::load(QString::fromLatin1(kShippedBankFolder));
    int widest = 0;
    for (const Question &question : load.bank->questions()) {
        for (const QString &answer : question.answers) {
            for (const QString &word : answer.split(u' ', Qt::SkipEmptyParts))
                widest = std::max(widest, metrics.horizontalAdvance(word.trimmed()));
        }
    }
    return widest;
}

TEST(AnswerRow, TwoToFourAnswersKeepTheDesignedRow)
{
    for (int answers = 2; answers < kMaxAnswers; ++answers)
        EXPECT_EQ(&Layout::answerRow(answers), &Layout::kDesignedAnswerRow) << answers;
    EXPECT_EQ(&Layout::answerRow(kMaxAnswers), &Layout::kFiveAnswerRow);
}

// The designed fifth box and option are slivers; the five-answer row is the
// one that must hold what they could not.
TEST(AnswerRow, TheDesignedFifthBoxCannotHoldItsCaption)
{
    installWindowFont();
    const QFontMetrics metrics(windowFont());
    const TwipsScale designed;
    EXPECT_LT(designed.rect(Layout::kDesignedAnswerRow.options[4]).width(),
        metrics.horizontalAdvance(optionCaption(4)));
    EXPECT_LT(designed.rect(Layout::kDesignedAnswerRow.boxes[4]).width(), widestAnswerWord(metrics));
}

TEST(AnswerRow, FiveAnswerBoxesShareTheSpanOfTheFourSideBySide)
{
    const AnswerRow &row = Layout::kFiveAnswerRow;
    const AnswerRow &designed = Layout::kDesignedAnswerRow;
    EXPECT_EQ(row.boxes.front().left, Layout::kQuestionBox.left);
    EXPECT_EQ(rightOf(row.boxes.back()), rightOf(Layout::kQuestionBox));
    for (int box = 0; box < kMaxAnswers; ++box) {
        SCOPED_TRACE(box);
        const Twips &place = row.boxes.at(static_cast<std::size_t>(box));
        EXPECT_EQ(place.width, row.boxes.front().width);
        EXPECT_EQ(place.top, designed.boxes.front().top);
        EXPECT_EQ(place.height, designed.boxes.front().height);
        if (box > 0) {
            const Twips &before = row.boxes.at(static_cast<std::size_t>(box - 1));
            EXPECT_EQ(place.left - rightOf(before), designed.boxes[1].left - rightOf(designed.boxes[0]));
        }
    }
}

// Each option stands under its own box, inside the frame, no narrower than
// the designed options, and at the designed size neither boxes nor options
// touch in pixels.
TEST(AnswerRow, FiveOptionsStandEachUnderItsBox)
{
    const AnswerRow &row = Layout::kFiveAnswerRow;
    const TwipsScale designed;
    for (int index = 0; index < kMaxAnswers; ++index) {
        SCOPED_TRACE(index);
        const auto at = static_cast<std::size_t>(index);
        const Twips option = inClientArea(row.options.at(at));
        const Twips &box = row.boxes.at(at);
        EXPECT_GE(option.left, box.left);
        EXPECT_LE(rightOf(option), rightOf(box));
        EXPECT_LE(rightOf(row.options.at(at)), Layout::kOptionFrame.width);
        EXPECT_EQ(option.top, inClientArea(Layout::kDesignedAnswerRow.options.front()).top);
        EXPECT_GE(option.width, Layout::kDesignedAnswerRow.options.front().width);
        if (index > 0) {
            EXPECT_FALSE(designed.rect(box).intersects(designed.rect(row.boxes.at(at - 1))));
            EXPECT_FALSE(
                designed.rect(option).intersects(designed.rect(inClientArea(row.options.at(at - 1)))));
        }
    }
}

// At the designed size, in the window font: every box is wider than the
// longest word of any answer of the shipped test, and every option than its
// caption, "Отговор A" to "Отговор E".
TEST(AnswerRow, FiveAnswersAndTheirCaptionsFitInTheWindowFont)
{
    installWindowFont();
    const QFontMetrics metrics(windowFont());
    const TwipsScale designed;
    const int word = widestAnswerWord(metrics);
    ASSERT_GT(word, 0);
    for (int index = 0; index < kMaxAnswers; ++index) {
        SCOPED_TRACE(index);
        const auto at = static_cast<std::size_t>(index);
        EXPECT_GE(designed.rect(Layout::kFiveAnswerRow.boxes.at(at)).width(), word);
        EXPECT_GE(designed.rect(Layout::kFiveAnswerRow.options.at(at)).width(),
            metrics.horizontalAdvance(optionCaption(index)));
    }
}

} // namespace

} // namespace Velt
