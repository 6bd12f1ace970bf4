// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the window, read through Qt's accessibility
// interfaces, which its AT-SPI bridge passes on unchanged.
#include "quiz_session/quizsession.h"
#include "quiz_window/announcer.h"
#include "quiz_window/quizwindow.h"
#include "support/sessionfixture.h"
#include "support/windowfixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The shipped test with step 2 and every answer order "1234": position 0
// shows question 2, "91°30\";" under A and its key "88°30\";  " under C.
class AccessibleWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = Fixture::openWindow(Fixture::runDraws(0.75, 21));
        ASSERT_NE(window, nullptr);
    }
    QAccessibleInterface *accessible(const char *designName) const
    {
        QWidget *widget = Fixture::control<QWidget>(*window, QString::fromLatin1(designName));
        EXPECT_NE(widget, nullptr) << designName;
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    const RunState &run() const { return window->session().run(); }

    std::unique_ptr<QuizWindow> window;
};

struct SpokenControl
{
    const char *control;
    QAccessible::Role role;
    const char *name;
    const char *description;
};

void expectSpoken(QAccessibleInterface *accessible, const SpokenControl &row)
{
    SCOPED_TRACE(row.control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), row.role);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), row.name);
    EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), row.description);
}

// The figure's words belong to the question: the question box says them
// after the question, and the figure box itself.
constexpr const char *kFigure
    = "Чертеж, Триъгълник ABC с ъгли x при A, 4x+17 градуса при B и 3x+20 градуса при C.";

// Every control a pupil meets at position 0, as a screen reader names it.
const SpokenControl kTestMode[] = {
    { "Label1(0)", QAccessible::StaticText, "ВЕЛТ по Геометрия - мярка на ъгли", "" },
    { "Command1(0)", QAccessible::Button, "Напред", "" },
    { "Command1(1)", QAccessible::Button, "Назад", "" },
    { "Text2(0)", QAccessible::EditableText, "Въпрос", kFigure },
    { "Text2(1)", QAccessible::EditableText, "Отговор A", "" },
    { "Text2(2)", QAccessible::EditableText, "Отговор B", "" },
    { "Text2(3)", QAccessible::EditableText, "Отговор C", "" },
    { "Text2(4)", QAccessible::EditableText, "Отговор D", "" },
    { "Frame1", QAccessible::Grouping, "Отговори", "" },
    { "Option1(0)", QAccessible::RadioButton, "Отговор A, 91 градуса 30 минути.", "" },
    { "Option1(1)", QAccessible::RadioButton, "Отговор B, 87.", "" },
    { "Option1(2)", QAccessible::RadioButton, "Отговор C, 88 градуса 30 минути.", "" },
    { "Option1(3)", QAccessible::RadioButton, "Отговор D, никое от тези.", "" },
    { "Label1(4)", QAccessible::StaticText, "Въведен отговор: ", "" },
    { "Picture1", QAccessible::Client, "Няма въведен отговор", "" },
    { "Text2(6)", QAccessible::EditableText, "Фраза с избрания отговор", "" },
    { "Shape1(0)", QAccessible::StaticText, "Въпрос 1 от 21", "" },
    { "Shape2(0)", QAccessible::StaticText, "Въведени отговори 0 от 21", "" },
    { "Command2(0)", QAccessible::Button, "Оценяване", "" },
    { "Label1(2)", QAccessible::StaticText, "Въведени отговори: 0/21", "" },
    { "Label1(1)", QAccessible::StaticText, "Резултат: ", "" },
    { "Picture2", QAccessible::Graphic, kFigure, "" },
    // At the start the focus is here: after its first line it says the
    // title and position 1, which nothing else would say until a key.
    { "Text1(0)", QAccessible::EditableText, "Информация и обяснения",
        "ВЕЛТ по Геометрия, мярка на ъгли. Въпрос 1 от 21. Означени са част от ъглите в триъгълника АВС. "
        "Колко ъгъл ABC? Чертеж, Триъгълник ABC с ъгли x при A, 4x+17 градуса при B и 3x+20 градуса при "
        "C. Отговор A, 91 градуса 30 минути. Отговор B, 87. Отговор C, 88 градуса 30 минути. Отговор D, "
        "никое от тези. Няма въведен отговор. Въведени отговори 0 от 21." },
};

TEST_F(AccessibleWindow, TestModeNamesEveryControlAndTellsNoAnswer)
{
    for (const SpokenControl &row : kTestMode)
        expectSpoken(accessible(row.control), row);
}

// Nothing on screen names the keys; the window says every one of them to a
// screen reader when it opens.
TEST_F(AccessibleWindow, WindowNamesEveryKeyOfTheTest)
{
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    const QString description = frame->text(QAccessible::Description);
    for (const char *key : { "Tab", "Shift+Tab", "A до E", "А до Д", "Стрелките", "Page Down", "Page Up",
             "Enter", "интервал", "F10", "Alt" })
        EXPECT_TRUE(description.contains(QString::fromUtf8(key))) << key;
}

// A move is told through a notification that appears with its words,
// wherever the focus is, and goes again, so that a review of the window never
// reads an old one; Evaluate sends the focus to the result, whose name
// carries the guessing verdict.
TEST_F(AccessibleWindow, MovesAreToldAtOnceAndEvaluateFocusesTheResult)
{
    auto *announcer = window->findChild<Announcer *>();
    ASSERT_NE(announcer, nullptr);
    EXPECT_FALSE(announcer->isVisible());
    Fixture::click(Fixture::control<QAbstractButton>(*window, u"Command1(0)"_s));
    QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(announcer);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), window->session().screen().announcement);
    EXPECT_TRUE(notification->text(QAccessible::Name).startsWith(u"Въпрос 2 от 21. "_s));
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_TRUE(announcer->size().width() <= 1 && announcer->size().height() <= 1);
    EXPECT_TRUE(QTest::qWaitFor([announcer] { return !announcer->isVisible(); }, 5000));
    EXPECT_EQ(accessible("Option1(0)")->parent()->object(), accessible("Frame1")->object());

    Fixture::click(Fixture::control<QAbstractButton>(*window, u"Command2(0)"_s));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), Fixture::control<QWidget>(*window, u"Label1(1)"_s));
}

// Evaluate hands the focus straight to the result: a focus that passed
// through another control first would be spoken there, before the score.
TEST_F(AccessibleWindow, EvaluateMovesTheFocusStraightToTheResult)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget *evaluate = Fixture::control<QWidget>(*window, u"Command2(0)"_s);
    evaluate->setFocus(Qt::TabFocusReason);
    QList<QWidget *> focused;
    const QMetaObject::Connection watch = QObject::connect(qApp, &QApplication::focusChanged, window.get(),
        [&focused](QWidget *, QWidget *now) { focused << now; });
    QTest::keyClick(evaluate, Qt::Key_Return);
    QObject::disconnect(watch);
    ASSERT_EQ(window->session().mode(), QuizSession::Mode::Review);
    EXPECT_EQ(focused, QList<QWidget *> { Fixture::control<QWidget>(*window, u"Label1(1)"_s) });
}

// Position 0 answered with A, which is wrong, then evaluated: review opens at
// position 0.
const SpokenControl kReview[] = {
    { "Option1(0)", QAccessible::RadioButton, "Отговор A, 91 градуса 30 минути.", "Избран, грешен отговор" },
    { "Option1(1)", QAccessible::RadioButton, "Отговор B, 87.", "Нито избран, нито верен отговор" },
    { "Option1(2)", QAccessible::RadioButton, "Отговор C, 88 градуса 30 минути.", "Верен отговор" },
    { "Option1(3)", QAccessible::RadioButton, "Отговор D, никое от тези.",
        "Нито избран, нито верен отговор" },
    { "Picture1", QAccessible::Client, "Отговорът е грешен", "" },
    { "Shape2(0)", QAccessible::StaticText, "Въведени отговори 1 от 21", "" },
    // The result the focus lands on says the score as it is said aloud, and
    // then the position review opens at, its worked solution included, in
    // its name: a screen reader reads no description of a label.
    { "Label1(1)", QAccessible::StaticText,
        "Резултат 0 от 21, 0 процента. Частично! Въпрос 1 от 21. Означени са част от ъглите в триъгълника "
        "АВС. Колко ъгъл ABC? Чертеж, Триъгълник "
        "ABC с ъгли x при A, 4x+17 градуса при B и 3x+20 градуса при C. Отговор A, 91 градуса 30 минути. "
        "Избран, грешен отговор. Отговор B, 87. Отговор C, 88 градуса 30 минути. Верен отговор. Отговор D, "
        "никое от тези. Отговорът е грешен. Сборът от ъглите на триъгълника ABC е 180 градуса. x + (4x + 17 "
        "градуса) + (3x + 20 градуса) = 180 градуса. 8x + 37 градуса = 180 градуса. 8x = 143 градуса. x = "
        "17,875 градуса = 17 градуса 52 минути 30 секунди. ъгъл ABC = 4x + 17 градуса = 71 градуса 30 минути "
        "+ 17 градуса. ъгъл ABC = 88 градуса 30 минути (отговорът 88 градуса 30 минути).",
        "" },
    { "Label1(3)", QAccessible::StaticText, "Частично!", "" },
};

TEST_F(AccessibleWindow, ReviewSaysWhichOptionIsChosenAndWhichIsRight)
{
    Fixture::click(Fixture::control<QAbstractButton>(*window, u"Option1(0)"_s));
    Fixture::click(Fixture::control<QAbstractButton>(*window, u"Command2(0)"_s));
    ASSERT_EQ(window->session().mode(), QuizSession::Mode::Review);
    for (const SpokenControl &row : kReview)
        expectSpoken(accessible(row.control), row);
    EXPECT_EQ(accessible("Option1(0)")->state().checked, 1);
    // Read-only, not greyed: a screen reader would say "greyed" of each.
    EXPECT_EQ(accessible("Option1(0)")->state().readOnly, 1);
    EXPECT_EQ(accessible("Option1(0)")->state().disabled, 0);
}

// A bar is read in words, never as a number that a screen reader would give
// as a bare percentage; the shape that only draws its rest stays silent.
TEST_F(AccessibleWindow, ABarSpeaksInWordsAndItsRestStaysSilent)
{
    QAccessibleInterface *bar = accessible("Shape1(0)");
    EXPECT_EQ(bar->valueInterface(), nullptr);
    EXPECT_NE(bar->role(), QAccessible::ProgressBar);
    EXPECT_EQ(bar->state().invisible, 0);
    EXPECT_EQ(accessible("Shape1(1)")->state().invisible, 1);
    Fixture::click(Fixture::control<QAbstractButton>(*window, u"Command1(0)"_s));
    EXPECT_EQ(bar->text(QAccessible::Name), u"Въпрос 2 от 21"_s);
}

// The accessible actions of an option answer as a click does: they reach the
// window's answer handler, the option already chosen included, which Qt's
// own Toggle would leave without a word.
struct OptionAction
{
    const char *name;
    std::function<QString()> action;
    int first;
    int second;
};

class OptionActions : public AccessibleWindow, public ::testing::WithParamInterface<OptionAction>
{
};

TEST_P(OptionActions, RecordTheAnswerAsAClickDoes)
{
    const OptionAction &row = GetParam();
    auto *group = window->findChild<QButtonGroup *>();
    ASSERT_NE(group, nullptr);
    QSignalSpy answered(group, &QButtonGroup::idClicked);
    const auto act = [&](int option) {
        const QByteArray name = u"Option1(%1)"_s.arg(option).toLatin1();
        QAccessibleInterface *accessible = this->accessible(name.constData());
        ASSERT_NE(accessible->actionInterface(), nullptr);
        ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(row.action()));
        accessible->actionInterface()->doAction(row.action());
    };
    act(row.first);
    act(row.second);
    ASSERT_EQ(answered.size(), 2);
    EXPECT_EQ(answered.at(0).at(0).toInt(), row.first);
    EXPECT_EQ(answered.at(1).at(0).toInt(), row.second);
    EXPECT_EQ(run().position(0).chosenOption, row.second);
    EXPECT_EQ(run().answeredCount, 1);
    for (int option = 0; option < 4; ++option) {
        const QByteArray name = u"Option1(%1)"_s.arg(option).toLatin1();
        EXPECT_EQ(accessible(name.constData())->state().checked, option == row.second ? 1 : 0) << option;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, OptionActions,
    ::testing::Values(OptionAction { "ToggleAThenB", &QAccessibleActionInterface::toggleAction, 0, 1 },
        OptionAction { "PressAThenB", &QAccessibleActionInterface::pressAction, 0, 1 },
        OptionAction { "ToggleTheChosenOptionAgain", &QAccessibleActionInterface::toggleAction, 2, 2 },
        OptionAction { "PressTheChosenOptionAgain", &QAccessibleActionInterface::pressAction, 3, 3 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AccessibleWindow, OptionsInReviewOfferNoActionButTakeTheFocus)
{
    Fixture::click(Fixture::control<QAbstractButton>(*window, u"Command2(0)"_s));
    QAccessibleInterface *option = accessible("Option1(1)");
    EXPECT_FALSE(
        option->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(run().position(0).chosenOption, std::nullopt);
    EXPECT_EQ(option->state().focusable, 1);
    EXPECT_EQ(option->state().readOnly, 1);
}

} // namespace

} // namespace Velt
