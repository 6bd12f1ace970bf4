// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil without a mouse: every key reaches the session as the click it
// stands for, and a whole run can be taken by keys alone.
#include "quiz_session/quizsession.h"
#include "quiz_window/quizwindow.h"
#include "support/bankfixture.h"
#include "support/sessionfixture.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Qt gives a Cyrillic letter key as the code of its capital.
constexpr int kCyrillicA = 0x0410;
constexpr int kCyrillicV = 0x0412; // В, the third letter
constexpr int kCyrillicD = 0x0414; // Д, the fifth letter
constexpr int kCyrillicB = 0x0411; // Б, the second letter

std::unique_ptr<QuizWindow> openActiveWindow(const std::vector<double> &draws, const QString &folder = {})
{
    auto window = Fixture::openWindow(draws, folder);
    if (!window)
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

// A key pressed and released where the keyboard focus is, as a keyboard
// gives it.
void press(QuizWindow &window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = window.focusWidget() ? window.focusWidget() : &window;
    // QTest spells only Latin keys itself; a Cyrillic one types its small letter.
    const bool cyrillic = key >= kCyrillicA && key < kCyrillicA + 0x20;
    if (cyrillic)
        QTest::sendKeyEvent(QTest::Click, focus, static_cast<Qt::Key>(key),
            QString(QChar(static_cast<char16_t>(key)).toLower()), modifiers);
    else
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

QWidget *control(const QuizWindow &window, const char *designName)
{
    return Fixture::control<QWidget>(window, QString::fromLatin1(designName));
}

// The shipped test with step 2 and every answer order "1234": position 0
// shows question 2 with four answers, so option E is hidden. The window opens
// with the focus in the info box.
struct KeyRow
{
    const char *name;
    const char *focusFirst;
    std::vector<int> keys;
    int position;
    std::optional<int> chosen;
    const char *focusAfter;
};

class Keys : public ::testing::TestWithParam<KeyRow>
{
};

TEST_P(Keys, ActAsTheClickTheyStandFor)
{
    const KeyRow &row = GetParam();
    auto window = openActiveWindow(Fixture::runDraws(0.75, 21));
    ASSERT_NE(window, nullptr);
    if (row.focusFirst)
        control(*window, row.focusFirst)->setFocus(Qt::TabFocusReason);
    for (const int key : row.keys)
        press(*window, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    const RunState &run = window->session().run();
    EXPECT_EQ(run.currentPos, row.position);
    EXPECT_EQ(run.position(0).chosenOption, row.chosen);
    EXPECT_EQ(run.answeredCount, row.chosen ? 1 : 0);
    EXPECT_EQ(window->focusWidget(), control(*window, row.focusAfter));
}

INSTANTIATE_TEST_SUITE_P(Rows, Keys,
    ::testing::Values(
        // A letter, an arrow or a page leaves the focus on the options'
        // frame, where the next key chooses, and from where a screen reader
        // says each change once.
        KeyRow { "LatinLetter", nullptr, { Qt::Key_B }, 0, 1, "Frame1" },
        KeyRow { "CyrillicLetter", nullptr, { kCyrillicV }, 0, 2, "Frame1" },
        KeyRow { "LetterOfTheHiddenFifthOption", nullptr, { kCyrillicD }, 0, std::nullopt, "Text1(0)" },
        KeyRow { "LatinLetterOfTheHiddenFifthOption", nullptr, { Qt::Key_E }, 0, std::nullopt, "Text1(0)" },
        KeyRow { "LetterChosenTwice", nullptr, { kCyrillicB, Qt::Key_B }, 0, 1, "Frame1" },
        KeyRow { "RightArrowFromAnOptionNotChosen", "Option1(0)", { Qt::Key_Right }, 0, 1, "Frame1" },
        KeyRow { "DownArrowAfterALetter", nullptr, { Qt::Key_A, Qt::Key_Down }, 0, 1, "Frame1" },
        KeyRow { "UpArrowChoosesThePrevious", nullptr, { Qt::Key_C, Qt::Key_Up }, 0, 1, "Frame1" },
        KeyRow {
            "LeftArrowAtTheFirstOptionGoesRoundToTheLast", "Option1(0)", { Qt::Key_Left }, 0, 3, "Frame1" },
        KeyRow { "RightArrowAtTheLastShownOptionGoesRoundToTheFirst", nullptr, { Qt::Key_D, Qt::Key_Right },
            0, 0, "Frame1" },
        KeyRow { "DownArrowOnTheFrameWithNothingChosenTakesTheFirst", nullptr,
            { Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Down }, 0, 0, "Frame1" },
        KeyRow { "UpArrowOnTheFrameWithNothingChosenTakesTheLast", nullptr,
            { Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Up }, 0, 3, "Frame1" },
        // Outside the options the arrows are the box's own.
        KeyRow {
            "DownArrowInTheInfoBoxChoosesNothing", nullptr, { Qt::Key_Down }, 0, std::nullopt, "Text1(0)" },
        KeyRow { "EnterOnAnOption", "Option1(3)", { Qt::Key_Return }, 0, 3, "Option1(3)" },
        KeyRow { "SpaceOnAnOption", "Option1(2)", { Qt::Key_Space }, 0, 2, "Option1(2)" },
        KeyRow { "EnterOnForward", "Command1(0)", { Qt::Key_Return }, 1, std::nullopt, "Command1(0)" },
        KeyRow { "KeypadEnterOnForward", "Command1(0)", { Qt::Key_Enter }, 1, std::nullopt, "Command1(0)" },
        KeyRow { "SpaceOnForward", "Command1(0)", { Qt::Key_Space }, 1, std::nullopt, "Command1(0)" },
        KeyRow { "PageDownInTheInfoBox", nullptr, { Qt::Key_PageDown, Qt::Key_PageDown }, 2, std::nullopt,
            "Frame1" },
        KeyRow { "PageUp", nullptr, { Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp }, 1, std::nullopt,
            "Frame1" },
        KeyRow {
            "TabFromTheFrameReachesTheFirstOption", nullptr, { Qt::Key_B, Qt::Key_Tab }, 0, 1, "Option1(0)" },
        // The group is exclusive without taking the other options out of the
        // Tab chain.
        KeyRow { "TabFromAChosenOption", "Option1(0)", { Qt::Key_Space, Qt::Key_Tab }, 0, 0, "Option1(1)" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KeysInReview, ChooseNothingAndPageWithTheReviewButtons)
{
    const Fixture::Folder folder(Fixture::bank(5, Fixture::settings('0', '0', '1', '1')));
    auto window = openActiveWindow(Fixture::runDraws(0.0, 5), folder.path());
    ASSERT_NE(window, nullptr);
    control(*window, "Command2(0)")->setFocus(Qt::TabFocusReason);
    press(*window, Qt::Key_Return);
    ASSERT_EQ(window->session().mode(), QuizSession::Mode::Review);
    press(*window, Qt::Key_A);
    press(*window, kCyrillicB);
    EXPECT_EQ(window->session().run().answeredCount, 0);
    press(*window, Qt::Key_PageDown);
    press(*window, Qt::Key_PageDown);
    press(*window, Qt::Key_PageUp);
    EXPECT_EQ(window->session().run().currentPos, 1);
}

// In review every option shown is reached by Tab, by the arrow keys and by
// its letter, for a screen reader to read its mark; no key and no click
// changes the answer any more.
TEST(KeysInReview, ReachEveryOptionShownWithoutChangingTheAnswer)
{
    auto window = openActiveWindow(Fixture::runDraws(0.75, 21));
    ASSERT_NE(window, nullptr);
    const QuizSession &session = window->session();
    press(*window, Qt::Key_A);
    control(*window, "Command2(0)")->setFocus(Qt::TabFocusReason);
    press(*window, Qt::Key_Return);
    ASSERT_EQ(session.mode(), QuizSession::Mode::Review);
    const auto chosen = [&] { return session.run().position(0).chosenOption; };
    ASSERT_EQ(chosen(), 0);

    QList<QWidget *> stops;
    for (int tabs = 0; tabs < 30; ++tabs) {
        press(*window, Qt::Key_Tab);
        stops << window->focusWidget();
    }
    for (const char *option : { "Option1(0)", "Option1(1)", "Option1(2)", "Option1(3)" })
        EXPECT_TRUE(stops.contains(control(*window, option))) << option;

    control(*window, "Option1(0)")->setFocus(Qt::TabFocusReason);
    press(*window, Qt::Key_Right);
    EXPECT_EQ(window->focusWidget(), control(*window, "Option1(1)"));
    press(*window, Qt::Key_Space);
    press(*window, Qt::Key_Return);
    press(*window, Qt::Key_C);
    EXPECT_EQ(window->focusWidget(), control(*window, "Option1(2)"));
    QTest::mouseClick(control(*window, "Option1(3)"), Qt::LeftButton);
    EXPECT_EQ(chosen(), 0);
    EXPECT_TRUE(static_cast<QAbstractButton *>(control(*window, "Option1(0)"))->isChecked());
    EXPECT_FALSE(static_cast<QAbstractButton *>(control(*window, "Option1(3)"))->isChecked());
}

// F10 opens the menu bar as a lone Alt does, from a text box as from an
// option; Enter then chooses the highlighted item, Author.
TEST(MenuKey, F10OpensTheMenuBarAtExitAndEnterChoosesAnItem)
{
    auto window = openActiveWindow(Fixture::runDraws(0.75, 21));
    ASSERT_NE(window, nullptr);
    QMenuBar *bar = window->menuBar();
    for (const char *from : { "Text1(0)", "Option1(1)" }) {
        control(*window, from)->setFocus(Qt::TabFocusReason);
        press(*window, Qt::Key_F10);
        EXPECT_TRUE(bar->hasFocus()) << from;
        EXPECT_EQ(bar->activeAction(), bar->actions().at(0)) << from;
        press(*window, Qt::Key_Escape);
        EXPECT_FALSE(bar->hasFocus()) << from;
    }
    EXPECT_EQ(window->session().run().answeredCount, 0);

    press(*window, Qt::Key_F10);
    press(*window, Qt::Key_Right);
    press(*window, Qt::Key_Return);
    EXPECT_TRUE(window->session().screen().info.startsWith(u"За повече информация посетете "_s));
}

// One whole run by keys alone, on a bank whose answers stand in bank order
// with the key under B: answer, page on, Tab to Evaluate, press it and page
// through review.
TEST(KeyboardOnly, WholeRunFromTheFirstQuestionToReview)
{
    const Fixture::Folder folder(Fixture::bank(5, Fixture::settings('0', '0', '1', '1')));
    auto window = openActiveWindow(Fixture::runDraws(0.0, 5), folder.path());
    ASSERT_NE(window, nullptr);
    const QuizSession &session = window->session();

    for (int position = 0; position < 5; ++position) {
        ASSERT_EQ(session.run().currentPos, position);
        // Б is B; the last question is answered wrong, with A.
        press(*window, position < 4 ? kCyrillicB : Qt::Key_A);
        press(*window, Qt::Key_PageDown);
    }
    EXPECT_EQ(session.run().answeredCount, 5);
    EXPECT_EQ(session.screen().answeredCaption, u"Въведени отговори: 5/5"_s);

    QWidget *evaluate = control(*window, "Command2(0)");
    for (int tabs = 0; tabs < 20 && window->focusWidget() != evaluate; ++tabs)
        press(*window, Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), evaluate);
    press(*window, Qt::Key_Return);

    ASSERT_EQ(session.mode(), QuizSession::Mode::Review);
    EXPECT_EQ(session.screen().resultCaption, u"Резултат: 4/5 = 80%"_s);
    EXPECT_EQ(session.run().currentPos, 0);
    EXPECT_EQ(session.screen().options[1].spokenDescription, u"Избран и верен отговор"_s);
    for (int pages = 0; pages < 4; ++pages)
        press(*window, Qt::Key_PageDown);
    EXPECT_EQ(session.run().currentPos, 4);
    EXPECT_EQ(session.screen().options[0].spokenDescription, u"Избран, грешен отговор"_s);
    EXPECT_EQ(session.screen().options[1].spokenDescription, u"Верен отговор"_s);
    press(*window, Qt::Key_PageUp);
    EXPECT_EQ(session.run().currentPos, 3);
}

} // namespace

} // namespace Velt
