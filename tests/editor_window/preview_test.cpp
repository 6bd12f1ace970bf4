// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankwriter.h"
#include "editor_model/editorfixture.h"
#include "editor_window/previewtest.h"
#include "editor_window/previewwindow.h"
#include "quiz_session/quizsession.h"
#include "quiz_window/controlnames.h"
#include "quiz_window/quizwindow.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

TEST(PreviewTest, ReadsTheTestInMemoryOnThePupilsPath)
{
    const BankFile bank = EditorFixture::smallBank();
    const PreviewLoad preview = loadPreview(bank);
    ASSERT_NE(preview.load.bank, nullptr) << preview.load.faults.join(u'\n').toStdString();
    EXPECT_TRUE(preview.mount->folder().startsWith(u":/velt-preview-"_s));
    EXPECT_EQ(preview.load.files, bankFileNames(bank));
    QFile json(preview.mount->folder() + u"/bank.json"_s);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_EQ(json.readAll(), bankJson(bank));
}

TEST(PreviewTest, EachPreviewHasItsRootAndLeavesNothingRegistered)
{
    BankFile first = EditorFixture::smallBank();
    BankFile second = first;
    second.settings[3] = u"Втори"_s;
    QString firstFolder;
    {
        const PreviewLoad one = loadPreview(first);
        const PreviewLoad two = loadPreview(second);
        ASSERT_NE(one.load.bank, nullptr);
        ASSERT_NE(two.load.bank, nullptr);
        EXPECT_NE(one.mount->folder(), two.mount->folder());
        EXPECT_NE(one.load.bank->settings().title, two.load.bank->settings().title);
        firstFolder = one.mount->folder();
    }
    EXPECT_FALSE(QFile::exists(firstFolder + u"/bank.json"_s));
}

TEST(PreviewTest, AFigureWithoutBytesIsMissingAsInTheFolder)
{
    BankFile bank = EditorFixture::smallBank();
    bank.questions[EditorFixture::kFigureQuestion].figureBytes.clear();
    EXPECT_FALSE(previewFiles(bank).contains(u"figure.jpg"_s));
    const PreviewLoad preview = loadPreview(bank);
    EXPECT_EQ(preview.load.bank, nullptr);
    EXPECT_TRUE(preview.load.faults.join(u'\n').contains(u"figure.jpg"_s));
}

// The preview of an open test, as the teacher opens it from the editor.
class PreviewWindowTest : public ::testing::Test
{
protected:
    void TearDown() override { preview.close(); }

    EditorFixture::OpenTest test;
    PreviewController preview { test.model };
};

TEST_F(PreviewWindowTest, ShowsThePupilsWindowOnTheTestInMemory)
{
    ASSERT_TRUE(test.model.setTitle(u"Само в паметта"_s));
    preview.open();
    ASSERT_NE(preview.quizWindow(), nullptr);
    EXPECT_TRUE(preview.quizWindow()->isVisible());
    EXPECT_EQ(preview.quizWindow()->session().screen().title, u"Само в паметта"_s);
    EXPECT_EQ(preview.faultWindow(), nullptr);
}

TEST_F(PreviewWindowTest, ANewShuffleIsANewSession)
{
    preview.open();
    QPointer<QuizWindow> first = preview.quizWindow();
    auto *button = first->findChild<QPushButton *>(u"reshuffle"_s);
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_NE(preview.quizWindow(), nullptr);
    EXPECT_NE(preview.quizWindow(), first.data());
    QTRY_VERIFY(first.isNull());
}

TEST_F(PreviewWindowTest, FollowsTheEdits)
{
    preview.open();
    ASSERT_TRUE(test.model.setTitle(u"Ново заглавие"_s));
    QTRY_VERIFY(preview.quizWindow() && preview.quizWindow()->session().screen().title == u"Ново заглавие"_s);
}

TEST_F(PreviewWindowTest, ShowsTheFaultsInsteadOfAPupilsWindowThatCouldNotStart)
{
    ASSERT_TRUE(test.model.setAnswerText(0, 0, QString()));
    preview.open();
    EXPECT_EQ(preview.quizWindow(), nullptr);
    ASSERT_NE(preview.faultWindow(), nullptr);
    const auto *list = preview.faultWindow()->findChild<QPlainTextEdit *>(u"previewFaultList"_s);
    ASSERT_NE(list, nullptr);
    for (const QString &fault : test.model.exportBlockers())
        EXPECT_TRUE(list->toPlainText().contains(fault)) << fault.toStdString();

    ASSERT_TRUE(test.model.setAnswerText(0, 0, u"a1"_s));
    QTRY_VERIFY(preview.quizWindow() != nullptr);
    EXPECT_EQ(preview.faultWindow(), nullptr);
}

TEST_F(PreviewWindowTest, ThePupilsExitEndsThePreviewOnly)
{
    preview.open();
    QPointer<QuizWindow> quiz = preview.quizWindow();
    auto *exitAction = quiz->findChild<QAction *>(QString::fromLatin1(DesignName::exitAction));
    ASSERT_NE(exitAction, nullptr);
    bool quitAsked = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&quitAsked] { quitAsked = true; });
    exitAction->trigger();
    EXPECT_FALSE(preview.isOpen());
    QTRY_VERIFY(quiz.isNull());

    preview.open();
    quiz = preview.quizWindow();
    quiz->close();
    EXPECT_FALSE(preview.isOpen());
    QTRY_VERIFY(quiz.isNull());
    // QCoreApplication::exit would end the next event loop at once.
    QEventLoop loop;
    QTimer::singleShot(50, &loop, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
    EXPECT_FALSE(quitAsked);
}

} // namespace

} // namespace Velt
