// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher who starts from nothing: an empty folder or «Нов тест», her
// first question typed with the keyboard, the key chosen by keys and heard.
#include "bank/bankfile.h"
#include "editor_model/fieldchecks.h"
#include "editor_window/editorwindow.h"
#include "quiz_window/announcer.h"
#include "support/editorfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

class NewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { window.model().undoStack()->setClean(); }

    template<typename Widget> Widget *find(const QString &name)
    {
        auto *widget = window.findChild<Widget *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    void click(const QString &button)
    {
        auto *pressed = find<QPushButton>(button);
        ASSERT_TRUE(pressed && pressed->isEnabled()) << button.toStdString();
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    // Types into a field as a teacher does: focus by click, then keys.
    void type(QWidget *field, const QString &text)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, 4));
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(character.toUpper().unicode()),
                QString(character), Qt::NoModifier);
    }
    // Writes question q whole with the keyboard: text and answers.
    void writeQuestion(const QString &text, const QStringList &answers)
    {
        type(find<QPlainTextEdit>(u"questionText"_s), text);
        for (int a = 0; a < answers.size(); ++a) {
            if (a >= 2)
                click(u"addAnswer"_s);
            type(find<QLineEdit>(u"answer%1"_s.arg(a + 1)), answers.at(a));
        }
    }
    QRadioButton *keyRadio(int a) { return find<QRadioButton>(u"key%1"_s.arg(a + 1)); }

    QTemporaryDir dir;
    EditorWindow window;
};

// However the test was begun, the first question's text reaches the model,
// its list row and the saved file.
TEST_F(NewTest, TheFirstQuestionTypedIsKeptFromAnEmptyFolderAndFromNewTest)
{
    for (const bool fromFolder : { true, false }) {
        SCOPED_TRACE(fromFolder ? "an empty folder" : "«Нов тест»");
        QTemporaryDir folder;
        if (fromFolder) {
            ASSERT_TRUE(window.openFolder(folder.path()));
            EXPECT_EQ(window.model().folder(), folder.path());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        } else {
            QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        }
        ASSERT_EQ(window.model().questionCount(), 0);
        click(u"addQuestion"_s);
        ASSERT_EQ(window.currentQuestion(), 0);
        writeQuestion(u"Колко градуса е правият ъгъл?"_s, { u"90°"_s, u"180°"_s, u"45°"_s });

        const EditorQuestion &first = window.model().question(0);
        EXPECT_EQ(first.text, u"Колко градуса е правият ъгъл?"_s);
        EXPECT_EQ(first.answers, (QStringList { u"90°"_s, u"180°"_s, u"45°"_s }));
        EXPECT_TRUE(window.model().faultsAt({ BankPlace::Field::QuestionText, 0 }).isEmpty());
        auto *list = find<QListView>(u"questionList"_s);
        EXPECT_TRUE(list->model()->index(0, 0).data().toString().contains(u"Колко градуса"_s));
        EXPECT_TRUE(window.model().undoStack()->undoText().contains(u"Отговор 3"_s));

        if (fromFolder) {
            QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
            EXPECT_TRUE(window.lastTold().startsWith(u"Запазено"_s)) << window.lastTold().toStdString();
            const BankFileRead saved = readBankFolder(folder.path());
            ASSERT_TRUE(saved.parsed);
            ASSERT_EQ(saved.file.questions.size(), 1U);
            EXPECT_EQ(saved.file.questions.front().text, u"Колко градуса е правият ъгъл?"_s);
        }
        window.model().undoStack()->setClean();
    }
}

// Tab stops once at the key's radios; the arrows choose the key, and each
// choice is said with its answer.
TEST_F(NewTest, TheKeyIsChosenWithArrowsAndHeard)
{
    ASSERT_TRUE(window.openFolder(dir.path()));
    click(u"addQuestion"_s);
    writeQuestion(u"Колко е ъгълът?"_s, { u"92°"_s, u"100°"_s, u"120°"_s });
    ASSERT_EQ(window.model().question(0).key, EditorQuestion::kNoKey);

    find<QLineEdit>(u"answer3"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), keyRadio(0)) << "Tab after the last answer reaches the key";
    QTest::keyClick(keyRadio(0), Qt::Key_Down);
    EXPECT_EQ(window.model().question(0).key, 0);
    EXPECT_EQ(window.lastTold(), u"Верният отговор е отговор 1: 92°."_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(window.model().question(0).key, 2);
    EXPECT_EQ(QApplication::focusWidget(), keyRadio(2));
    EXPECT_TRUE(keyRadio(2)->isChecked());
    EXPECT_EQ(window.lastTold(), u"Верният отговор е отговор 3: 120°."_s);
    QAccessibleInterface *radio = QAccessible::queryAccessibleInterface(keyRadio(2));
    EXPECT_EQ(radio->text(QAccessible::Name), u"Отговор 3 е верният: 120°"_s);
    EXPECT_EQ(radio->role(), QAccessible::RadioButton) << "a screen reader reads a radio, not a check box";
    EXPECT_TRUE(radio->state().checked);
    // Down at the last answer goes round to the first, as said.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(window.model().question(0).key, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(window.model().question(0).key, 2);

    // Tab leaves the radios at once: the others are no stops of their own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(qobject_cast<QRadioButton *>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), keyRadio(2)) << "Shift+Tab comes back to the key";

    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    const BankFileRead saved = readBankFolder(dir.path());
    ASSERT_TRUE(saved.parsed);
    EXPECT_EQ(saved.file.questions.front().key, u"120°"_s);
}

TEST_F(NewTest, RemovingTheKeysAnswerSaysSoAndHowToUndoIt)
{
    ASSERT_TRUE(window.openFolder(dir.path()));
    click(u"addQuestion"_s);
    writeQuestion(u"Колко е ъгълът?"_s, { u"92°"_s, u"100°"_s, u"120°"_s });
    QTest::mouseClick(keyRadio(2), Qt::LeftButton, {}, QPoint(6, keyRadio(2)->height() / 2));
    ASSERT_EQ(window.model().question(0).key, 2);
    find<QLineEdit>(u"answer3"_s)->setFocus();
    click(u"removeAnswer"_s);
    EXPECT_EQ(window.model().question(0).key, EditorQuestion::kNoKey);
    EXPECT_TRUE(window.lastTold().contains(u"беше верният"_s)) << window.lastTold().toStdString();
    EXPECT_TRUE(window.lastTold().contains(u"Ctrl+Z"_s));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.model().question(0).key, 2);
}

// A fault that comes while the teacher types is said once she pauses, and
// said gone when she mends it.
TEST_F(NewTest, AFaultThatComesOrGoesIsSaid)
{
    ASSERT_TRUE(window.openFolder(dir.path()));
    click(u"addQuestion"_s);
    const BankPlace firstAnswer { BankPlace::Field::Answer, 0, 0 };
    const QStringList faults = window.model().faultsAt(firstAnswer);
    ASSERT_FALSE(faults.isEmpty());
    auto *answer = find<QLineEdit>(u"answer1"_s);
    type(answer, u"9"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.lastTold().startsWith(u"Поправено: "_s); }, 3000))
        << window.lastTold().toStdString();
    EXPECT_TRUE(window.lastTold().contains(faults.constFirst()));
    QTest::keyClick(answer, Qt::Key_Backspace);
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.lastTold().startsWith(u"Грешка: "_s); }, 3000))
        << window.lastTold().toStdString();
    EXPECT_TRUE(window.lastTold().contains(faults.constFirst()));
}

// What the window tells reaches a screen reader as a notification, which
// Orca speaks wherever the focus is.
TEST_F(NewTest, WhatIsToldIsANotification)
{
    const auto *announcer = window.findChild<Announcer *>();
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(const_cast<Announcer *>(announcer));
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->role(), QAccessible::Notification);
}

// Orca drops events beyond some fifty at once, the window's announcements
// among them: a letter typed tells it of what changed, not of every name
// and description the window sets again.
TEST_F(NewTest, ALetterTypedTellsAScreenReaderLittle)
{
    ASSERT_TRUE(window.openFolder(dir.path()));
    click(u"addQuestion"_s);
    writeQuestion(u"Колко е ъгълът"_s, { u"92°"_s, u"100°"_s });
    static int told = 0;
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        if (event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged)
            ++told;
    });
    told = 0;
    type(find<QPlainTextEdit>(u"questionText"_s), u"?"_s);
    QAccessible::installUpdateHandler(nullptr);
    EXPECT_EQ(window.model().question(0).text, u"Колко е ъгълът?"_s);
    EXPECT_LE(told, 2);
}

// The window's keys work from inside a text field, where Qt's own fields
// would take Ctrl+E to the end of the line and Ctrl+D to delete; a greyed
// export's key says why it is refused.
TEST_F(NewTest, TheWindowsKeysWorkFromATextField)
{
    ASSERT_TRUE(window.openFolder(dir.path()));
    click(u"addQuestion"_s);
    auto *text = find<QPlainTextEdit>(u"questionText"_s);
    type(text, u"Колко"_s);
    ASSERT_FALSE(window.model().canExport());
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    QTest::keyClick(text, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(window.lastTold(), exportRefusal(window.model().exportBlockers()))
        << window.lastTold().toStdString();

    // A window manager gives the window back its focus when the box goes.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(window.model().questionCount(), 2);
    EXPECT_EQ(window.model().question(1).text, u"Колко"_s);
}

// On a 1280×720 screen with a panel the window opens whole, and a question
// with five answers needs no scrolling.
TEST_F(NewTest, AQuestionFitsA1280x720Screen)
{
    const QSize available(1280, 720 - 32);
    window.resize(available - QSize(16, 48));
    ASSERT_TRUE(window.openFolder(dir.path()));
    click(u"addQuestion"_s);
    for (int a = 2; a < 5; ++a)
        click(u"addAnswer"_s);
    QApplication::processEvents();
    EXPECT_LE(window.minimumSizeHint().width(), available.width());
    EXPECT_LE(window.minimumSizeHint().height(), available.height());
    auto *page = find<QWidget>(u"questionPage"_s);
    const auto *area = qobject_cast<QScrollArea *>(page->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_LE(page->minimumSizeHint().height(), area->viewport()->height());
    EXPECT_LE(page->minimumSizeHint().width(), area->viewport()->width());
}

} // namespace

} // namespace Velt
