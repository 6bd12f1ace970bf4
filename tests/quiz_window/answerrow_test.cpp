// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/layout.h"
#include "quiz_session/quizsession.h"
#include "quiz_session/twips.h"
#include "quiz_window/optionbutton.h"
#include "quiz_window/quizwindow.h"
#include "quiz_window/textbox.h"
#include "support/bankfixture.h"
#include "support/sessionfixture.h"
#include "support/windowfixture.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using Fixture::click;
using Fixture::control;

constexpr int kMaxAnswers = BankLimits::kMaxAnswers;

// Three questions, of four, five and two answers, with review's own Forward
// and Back. The five answers are words as long as the shipped test's
// longest.
BankFile fiveAnswerBank()
{
    BankFile file = Fixture::bank(3, Fixture::settings('0', '0', '0', '1'));
    file.questions[1].text = u"Триъгълник със страни 3, 4 и 5 е:"_s;
    file.questions[1].answers
        = { u"равностранен"_s, u"разностранен"_s, u"остроъгълен"_s, u"правоъгълен"_s, u"тъпоъгълен"_s };
    file.questions[1].key = u"правоъгълен"_s;
    file.questions[2] = Fixture::question(u"Два отговора"_s, 2, 1);
    return file;
}

int answersOf(const QuizWindow &window, int position)
{
    const RunState &run = window.session().run();
    return static_cast<int>(run.question(run.questionAt(position)).answers.size());
}

TextBox *answerBox(const QuizWindow &window, int box)
{
    return control<TextBox>(window, u"Text2(%1)"_s.arg(box + 1));
}

OptionButton *option(const QuizWindow &window, int index)
{
    return control<OptionButton>(window, u"Option1(%1)"_s.arg(index));
}

QPushButton *button(const QuizWindow &window, const QString &designName)
{
    return control<QPushButton>(window, designName);
}

// Forward or Back, of test mode or of review, until the position showing a
// question of `answers` answers.
void goToAnswers(QuizWindow &window, int answers, const QString &forward, const QString &back)
{
    const RunState &run = window.session().run();
    int target = 0;
    while (answersOf(window, target) != answers)
        ++target;
    while (run.currentPos < target)
        click(button(window, forward));
    while (run.currentPos > target)
        click(button(window, back));
}

void goToAnswers(QuizWindow &window, int answers)
{
    goToAnswers(window, answers, u"Command1(0)"_s, u"Command1(1)"_s);
}

// The places of the answer boxes and the options, in the window's pixels.
struct Placed
{
    std::array<QRect, kMaxAnswers> boxes;
    std::array<QRect, kMaxAnswers> options;

    bool operator==(const Placed &) const = default;
};

Placed placed(const QuizWindow &window)
{
    Placed found;
    for (int index = 0; index < kMaxAnswers; ++index) {
        found.boxes.at(static_cast<std::size_t>(index)) = answerBox(window, index)->geometry();
        found.options.at(static_cast<std::size_t>(index)) = option(window, index)->geometry();
    }
    return found;
}

Placed designedPixels(const Layout::AnswerRow &row)
{
    const TwipsScale designed;
    Placed found;
    for (std::size_t index = 0; index < row.boxes.size(); ++index) {
        found.boxes.at(index) = designed.rect(row.boxes.at(index));
        found.options.at(index) = designed.rect(row.options.at(index));
    }
    return found;
}

// Every answer shown can be read whole: no box or option overlaps another,
// each word of an answer fits the room its box has for text beside the
// scroll bar, and each caption the room its option has beside its circle.
void expectReadable(const QuizWindow &window, int answers)
{
    for (int index = 0; index < answers; ++index) {
        SCOPED_TRACE(index);
        const TextBox *box = answerBox(window, index);
        const OptionButton *shown = option(window, index);
        ASSERT_TRUE(box->isVisible());
        ASSERT_TRUE(shown->isVisible());
        const int room = box->viewport()->width() - 2 * static_cast<int>(box->document()->documentMargin());
        const QStringList words = box->text().split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
        ASSERT_FALSE(words.isEmpty());
        for (const QString &word : words)
            EXPECT_LE(box->fontMetrics().horizontalAdvance(word), room) << word.toStdString();

        QStyleOptionButton look;
        look.initFrom(shown);
        const QRect caption = shown->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, shown);
        EXPECT_LE(caption.left() + shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
        if (index > 0) {
            EXPECT_FALSE(box->geometry().intersects(answerBox(window, index - 1)->geometry()));
            EXPECT_FALSE(shown->geometry().intersects(option(window, index - 1)->geometry()));
        }
    }
}

class AnswerRowWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = Fixture::openWindow(Fixture::runDraws(0.5, 3), folder.path());
        ASSERT_NE(window, nullptr);
    }
    Fixture::Folder folder { fiveAnswerBank() };
    std::unique_ptr<QuizWindow> window;
};

TEST_F(AnswerRowWindow, FiveAnswersStandSideBySideEachReadable)
{
    goToAnswers(*window, 5);
    EXPECT_EQ(placed(*window), designedPixels(Layout::kFiveAnswerRow));
    expectReadable(*window, 5);
    EXPECT_EQ(option(*window, 4)->text(), u"Отговор E"_s);
}

// The shipped test has four answers to every question: its window must not
// change by a pixel, before a question of five or after one.
TEST_F(AnswerRowWindow, FewerAnswersKeepTheDesignedPlacesEvenAfterFive)
{
    for (const int answers : { 4, 2 }) {
        SCOPED_TRACE(answers);
        goToAnswers(*window, answers);
        EXPECT_EQ(placed(*window), designedPixels(Layout::kDesignedAnswerRow));
        goToAnswers(*window, 5);
        goToAnswers(*window, answers);
        EXPECT_EQ(placed(*window), designedPixels(Layout::kDesignedAnswerRow));
        expectReadable(*window, answers);
    }
}

TEST_F(AnswerRowWindow, ReviewPlacesEachPositionForItsAnswers)
{
    click(option(*window, 0));
    click(button(*window, u"Command2(0)"_s));
    ASSERT_EQ(window->session().mode(), QuizSession::Mode::Review);
    for (const int answers : { 5, 4, 2, 5 }) {
        SCOPED_TRACE(answers);
        goToAnswers(*window, answers, u"Command2(1)"_s, u"Command2(2)"_s);
        EXPECT_EQ(placed(*window),
            designedPixels(answers == 5 ? Layout::kFiveAnswerRow : Layout::kDesignedAnswerRow));
        expectReadable(*window, answers);
    }
}

struct AreaRow
{
    const char *name;
    QRect area;
};

class AnswerRowInArea : public ::testing::TestWithParam<AreaRow>
{
};

// A window drawn smaller for a small screen shrinks the row of five as it
// does every other control, and its answers and captions stay readable.
TEST_P(AnswerRowInArea, FiveAnswersStayReadableWhenTheWindowIsDrawnSmaller)
{
    Fixture::Folder folder(fiveAnswerBank());
    auto session = Fixture::startSession(Fixture::runDraws(0.5, 3), folder.path());
    ASSERT_NE(session, nullptr);
    QuizWindow window(std::move(session));
    window.placeWithin(GetParam().area);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    goToAnswers(window, 5);
    const double fit = window.centralWidget()->width() / 727.0;
    ASSERT_LT(fit, 1.0);
    const Placed shown = placed(window);
    const Placed designed = designedPixels(Layout::kFiveAnswerRow);
    for (std::size_t index = 0; index < designed.boxes.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NEAR(shown.boxes.at(index).left(), designed.boxes.at(index).left() * fit, 1.0);
        EXPECT_NEAR(shown.boxes.at(index).right() + 1, (designed.boxes.at(index).right() + 1) * fit, 1.0);
        EXPECT_NEAR(shown.options.at(index).left(), designed.options.at(index).left() * fit, 1.0);
    }
    expectReadable(window, 5);
}

// The area is the screen's less its panels; a screen of 1366x768 pixels at
// scale 2 gives 683x384.
INSTANTIATE_TEST_SUITE_P(Rows, AnswerRowInArea,
    ::testing::Values(
        AreaRow { "ScreenAtScaleTwo", { 0, 0, 683, 384 } }, AreaRow { "SmallScreen", { 0, 0, 640, 480 } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
