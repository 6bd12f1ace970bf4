// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankwriter.h"
#include "bank/figure/bankfigure.h"
#include "bank/figure/figurepixels.h"
#include "editor_model/previewtest.h"
#include "editor_window/previewwindow.h"
#include "pupil_export/carriedpayload.h"
#include "quiz_session/quizsession.h"
#include "quiz_window/controlnames.h"
#include "quiz_window/quizwindow.h"
#include "support/editorfixture.h"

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

// What the player registers, read as the player reads it: the figure as
// the pixels the program carries, not the teacher's JPEG.
TEST(PreviewTest, ReadsTheTestInMemoryOnThePupilsPath)
{
    // The preview is expected to mount the bank in memory under a root starting with
    // ":/velt-mounted-", with the same tree that carriedPayload builds, so the preview reads
    // exactly what the pupil's program would carry.
    const BankFile bank = EditorFixture::smallBank();
    const PreviewLoad preview = loadPreview(bank);
    ASSERT_NE(preview.load.bank, nullptr) << preview.load.faults.join(u'\n').toStdString();
    EXPECT_TRUE(preview.mount->folder().startsWith(u":/velt-mounted-"_s));
    EXPECT_EQ(preview.mount->tree(), carriedPayload(bank).tree);
    QFile json(preview.mount->folder() + u"/bank.json"_s);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_EQ(json.readAll(), bankJson(bank));
    // The loaded question holds no figure bytes of its own; its figure must be read from the
    // mounted folder, where it is stored as pixels rather than as the teacher's JPEG.
    const Question &drawn = preview.load.bank->questions().at(EditorFixture::kFigureQuestion);
    EXPECT_TRUE(drawn.figureBytes.isEmpty());
    EXPECT_TRUE(FigurePixels::holdsPixels(compiledFigure(preview.mount->folder(), drawn.figureFile)));
}

TEST(PreviewTest, EachPreviewHasItsRootAndLeavesNothingRegistered)
{
    // Two previews are alive at once inside the inner scope, so their mounts must not share a
    // folder.
    BankFile first = EditorFixture::smallBank();
    BankFile second = first;
    // The check on the two titles below relies on settings[3] feeding the loaded title.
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
    // Once both PreviewLoad values are destroyed at the end of the scope, the first mount's files
    // can no longer be read.
    EXPECT_FALSE(QFile::exists(firstFolder + u"/bank.json"_s));
}

TEST(PreviewTest, AFigureWithoutBytesIsMissingAsInTheFolder)
{
    BankFile bank = EditorFixture::smallBank();
    // With the figure's bytes gone, loading fails the way a folder without the file would: no bank
    // and no mount, only the fault.
    bank.questions[EditorFixture::kFigureQuestion].figureBytes.clear();
    const PreviewLoad preview = loadPreview(bank);
    EXPECT_EQ(preview.load.bank, nullptr);
    EXPECT_EQ(preview.mount, nullptr);
    EXPECT_TRUE(preview.load.faults.contains(u"Въпрос №2: чертежът „figure.jpg“ липсва."_s))
        << preview.load.faults.join(u'\n').toStdString();
}

// The preview of an open test, as the teacher opens it from the editor.
class PreviewWindowTest : public ::testing::Test
{
protected:
    // Closing here keeps the preview's windows from outliving the fixture.
    void TearDown() override { preview.close(); }

    EditorFixture::OpenTest test;
    // The controller takes test.model, so test must be declared above it; members are built in
    // declaration order, and the model would not yet exist otherwise.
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
    // QPointer turns null when the old window is deleted, which lets the test watch it go.
    QPointer<QuizWindow> first = preview.quizWindow();
    auto *button = first->findChild<QPushButton *>(u"reshuffle"_s);
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_NE(preview.quizWindow(), nullptr);
    EXPECT_NE(preview.quizWindow(), first.data());
    // The old window is not deleted at once, so QTRY_VERIFY runs the event loop until its pointer
    // turns null.
    QTRY_VERIFY(first.isNull());
}

TEST_F(PreviewWindowTest, FollowsTheEdits)
{
    preview.open();
    ASSERT_TRUE(test.model.setTitle(u"Ново заглавие"_s));
    // The preview picks up edits through the event loop rather than within setTitle, hence the
    // polling wait.
    QTRY_VERIFY(preview.quizWindow() && preview.quizWindow()->session().screen().title == u"Ново заглавие"_s);
}

TEST_F(PreviewWindowTest, ShowsTheFaultsInsteadOfAPupilsWindowThatCouldNotStart)
{
    // An empty answer is an export blocker, so the pupil's window cannot start and the fault list
    // must show every blocker.
    ASSERT_TRUE(test.model.setAnswerText(0, 0, QString()));
    preview.open();
    EXPECT_EQ(preview.quizWindow(), nullptr);
    ASSERT_NE(preview.faultWindow(), nullptr);
    const auto *list = preview.faultWindow()->findChild<QPlainTextEdit *>(u"previewFaultList"_s);
    ASSERT_NE(list, nullptr);
    for (const QString &fault : test.model.exportBlockers())
        EXPECT_TRUE(list->toPlainText().contains(fault)) << fault.toStdString();

    // Restoring the answer clears the blockers; the preview then swaps the fault window back for a
    // pupil's window.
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
    // Triggering exit and, below, closing the window must each end only the preview and never emit
    // aboutToQuit.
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
    // Only this timer ends the loop with 7; any other return code would mean an earlier exit
    // request ended it first.
    QTimer::singleShot(50, &loop, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
    EXPECT_FALSE(quitAsked);
}

} // namespace

} // namespace Velt

#include "bank/bankwriter.h"
#include "quiz_session/programbank.h"
#include "support/bankfixture.h"
#include <QElapsedTimer>
#include <QTemporaryDir>
namespace Velt {
TEST(TimingOnly, OldAndNew)
{
    using namespace Qt::StringLiterals;
    const BankFile shipped = readBankFolder(Fixture::shippedFolder()).file;
    // Runs f ten times; dividing the total nanoseconds by 1e7 gives the mean in milliseconds, e.g.
    // 50,000,000 ns in all gives 5.0 ms per run.
    auto ms = [](const std::function<void()> &f) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 10; ++i)
            f();
        return t.nsecsElapsed() / 1e7;
    };
    // Builds the resource files by hand from the JSON and the raw figure bytes, then mounts and
    // checks them.
    const double oldPreview = ms([&] {
        ResourceFiles files;
        files.insert(kBankFileName, bankJson(shipped));
        for (const auto &q : shipped.questions)
            if (!q.figureFile.isEmpty())
                files.insert(q.figureFile, q.figureBytes);
        auto m = MountedTree::mount(*resourceTree(files));
        auto load = checkProgramBank(m->folder());
        ASSERT_TRUE(load.bank);
    });
    const double newPreview = ms([&] {
        auto p = loadPreview(shipped);
        ASSERT_TRUE(p.load.bank);
    });
    // Goes through a temporary folder: writes the bank, checks it, reads bank.json back and
    // converts each figure with checkedFigurePixels.
    const double oldCarry = ms([&] {
        QTemporaryDir d;
        writeBankFolder(shipped, d.path());
        auto load = checkProgramBank(d.path());
        ResourceFiles files;
        QFile j(d.filePath(u"bank.json"_s));
        j.open(QIODevice::ReadOnly);
        files.insert(kBankFileName, j.readAll());
        for (const auto &q : load.bank->questions())
            if (!q.figureFile.isEmpty())
                files.insert(q.figureFile, checkedFigurePixels(q.figureBytes));
        ASSERT_TRUE(resourceTree(files));
    });
    const double newCarry = ms([&] { ASSERT_FALSE(carriedPayload(shipped).tree.isEmpty()); });
    // The times are only printed; nothing asserts on them.
    std::printf("preview old %.1f ms new %.1f ms; carried old (temp folder) %.1f ms new %.1f ms\n",
        oldPreview, newPreview, oldCarry, newCarry);
}
} // namespace Velt
