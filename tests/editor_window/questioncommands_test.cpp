// SPDX-License-Identifier: GPL-3.0-or-later
// The commands a teacher expects of an editor beyond typing: duplicate a
// question, copy and paste questions between two tests, and open a test
// again from «Последни».
#include "bank/bankwriter.h"
#include "editor_model/questionclipboard.h"
#include "editor_window/editorwindow.h"
#include "support/editorfixture.h"
#include "support/filecontent.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A window shown and active, as the teacher's window is while she works.
void showActive(EditorWindow &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QListView *questionList(EditorWindow &window)
{
    return window.findChild<QListView *>(u"questionList"_s);
}

// Keys pressed where the question list has the focus.
void pressInList(EditorWindow &window, QKeySequence keys)
{
    QListView *list = questionList(window);
    ASSERT_NE(list, nullptr);
    list->setFocus();
    const QKeyCombination pressed = keys[0];
    QTest::keyClick(list, pressed.key(), pressed.keyboardModifiers());
}

class QuestionCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(writeBankFolder(EditorFixture::smallBank(), dir.path()).isEmpty());
        ASSERT_TRUE(window.openFolder(dir.path()));
        showActive(window);
    }
    void TearDown() override { window.model().undoStack()->setClean(); }

    QTemporaryDir dir;
    EditorWindow window;
};

TEST_F(QuestionCommands, CtrlDDuplicatesTheQuestionShownAndUndoTakesTheCopyAway)
{
    window.showQuestion(EditorFixture::kFigureQuestion);
    const EditorDocument before = window.model().document();
    const EditorQuestion original = window.model().question(EditorFixture::kFigureQuestion);

    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);

    ASSERT_EQ(window.model().questionCount(), static_cast<int>(before.questions.size()) + 1);
    const EditorQuestion copy = window.model().question(EditorFixture::kFigureQuestion + 1);
    EXPECT_EQ(copy.text, original.text);
    EXPECT_EQ(copy.answers, original.answers);
    EXPECT_EQ(copy.key, original.key);
    EXPECT_EQ(copy.figure.bytes, original.figure.bytes);
    // Two questions never share one figure's file.
    EXPECT_NE(copy.figure.fileName, original.figure.fileName);
    EXPECT_EQ(window.currentQuestion(), EditorFixture::kFigureQuestion + 1);
    EXPECT_TRUE(window.lastTold().contains(u"Ctrl+Z"_s)) << window.lastTold().toStdString();

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.model().document(), before);
}

// Copied in one test and pasted into another, as a teacher gathers her
// questions: the figure comes along under a name the other test has free.
TEST_F(QuestionCommands, AQuestionCopiedInOneTestIsPastedIntoANewOneWithItsFigure)
{
    window.showQuestion(EditorFixture::kFigureQuestion);
    pressInList(window, QKeySequence::Copy);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied && copied->hasFormat(questionsMimeType()));
    EXPECT_TRUE(copied->text().contains(window.model().question(EditorFixture::kFigureQuestion).text));

    QTemporaryDir emptyFolder;
    EditorWindow other;
    ASSERT_TRUE(other.openFolder(emptyFolder.path()));
    showActive(other);
    ASSERT_EQ(other.model().questionCount(), 0);
    pressInList(other, QKeySequence::Paste);

    ASSERT_EQ(other.model().questionCount(), 1);
    const EditorQuestion pasted = other.model().question(0);
    const EditorQuestion original = window.model().question(EditorFixture::kFigureQuestion);
    EXPECT_EQ(pasted.text, original.text);
    EXPECT_EQ(pasted.answers, original.answers);
    EXPECT_EQ(pasted.key, original.key);
    EXPECT_EQ(pasted.explanation, original.explanation);
    EXPECT_EQ(pasted.figure.bytes, original.figure.bytes);
    EXPECT_TRUE(pasted.figure.fault.isEmpty()) << pasted.figure.fault.toStdString();
    EXPECT_EQ(other.currentQuestion(), 0);

    // Saved, the pasted figure is a file of the new test's own folder.
    other.findChild<QAction *>(u"saveTest"_s)->trigger();
    EXPECT_EQ(fileContent(QDir(emptyFolder.path()).filePath(pasted.figure.fileName)), original.figure.bytes);

    QTest::keyClick(&other, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(other.model().questionCount(), 0);
    other.model().undoStack()->setClean();
}

// In a text field the same keys are the field's own: its text is copied,
// not the question, and pasting text adds no question.
TEST_F(QuestionCommands, CopyAndPasteInATextFieldStayWithItsText)
{
    auto *text = window.findChild<QPlainTextEdit *>(u"questionText"_s);
    ASSERT_NE(text, nullptr);
    text->setFocus();
    text->selectAll();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->hasFormat(questionsMimeType()));
    EXPECT_EQ(copied->text(), window.model().question(0).text);

    const int count = window.model().questionCount();
    pressInList(window, QKeySequence::Paste);
    EXPECT_EQ(window.model().questionCount(), count);
}

// A test the teacher opened or saved comes back in «Последни», newest
// first, in the next run too, and opens from there.
TEST(RecentTestsMenu, ListsTheTestsOpenedAndSavedAndOpensThem)
{
    QSettings(u"velt"_s, u"velt-editor"_s).clear();
    QTemporaryDir opened;
    QTemporaryDir savedInto;
    ASSERT_TRUE(writeBankFolder(EditorFixture::smallBank(), opened.path()).isEmpty());
    {
        EditorWindow first;
        ASSERT_TRUE(first.openFolder(opened.path()));
        first.model().startNew(QDir(savedInto.path()).filePath(u"Моят тест"_s));
        first.findChild<QAction *>(u"saveTest"_s)->trigger();
    }

    EditorWindow next;
    auto *recent = next.findChild<QMenu *>(u"recentTests"_s);
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    QStringList entries;
    for (const QAction *entry : recent->actions())
        entries << entry->text();
    ASSERT_GE(entries.size(), 2);
    EXPECT_TRUE(entries.at(0).startsWith(u"&1 Моят тест"_s)) << entries.join(u" | "_s).toStdString();
    EXPECT_TRUE(entries.at(1).startsWith(u"&2 "_s + QDir(opened.path()).dirName()))
        << entries.join(u" | "_s).toStdString();

    recent->actions().at(1)->trigger();
    EXPECT_EQ(QDir(next.model().folder()), QDir(opened.path()));
    EXPECT_EQ(next.model().questionCount(), static_cast<int>(EditorFixture::smallBank().questions.size()));
}

} // namespace

} // namespace Velt
