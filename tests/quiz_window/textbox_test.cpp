#include "quiz_window/textbox.h"

#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

// A box lays its text out only when it can be seen; what it shows must still
// be the last text it was given, line ends as the editor writes them.
struct TextRow
{
    const char *name;
    bool shownWhenSet;
    std::vector<const char *> texts;
    const char *shown;
};

class TextBoxShows : public ::testing::TestWithParam<TextRow>
{
};

TEST_P(TextBoxShows, TheLastTextItWasGiven)
{
    QWidget window;
    auto *box = new TextBox(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->setVisible(GetParam().shownWhenSet);
    for (const char *text : GetParam().texts)
        box->setText(QString::fromUtf8(text));
    box->show();
    EXPECT_EQ(box->toPlainText(), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(box->text(), QString::fromUtf8(GetParam().texts.back()));
}

INSTANTIATE_TEST_SUITE_P(Rows, TextBoxShows,
    ::testing::Values(TextRow { "SetWhileShown", true, { "a5" }, "a5" },
        TextRow { "SetWhileHidden", false, { "a5" }, "a5" },
        TextRow { "ChangedTwiceWhileHidden", false, { "стар", "нов" }, "нов" },
        TextRow { "BackToTheTextItShowed", false, { "a1", "a2", "a1" }, "a1" },
        TextRow { "LineEndsBecomeTheEditors", false, { "ред 1\r\nред 2\r\n" }, "ред 1\nред 2\n" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TextBox, HiddenAfterShowingKeepsItsTextForTheNextShow)
{
    QWidget window;
    auto *box = new TextBox(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->setText(QStringLiteral("първи"));
    box->hide();
    box->setText(QStringLiteral("втори"));
    box->setText(QStringLiteral("първи"));
    box->show();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("първи"));
}

// Read-only, yet with a caret: the arrow keys move it line by line, for a
// screen reader to read each line, and typing changes nothing.
TEST(TextBox, ArrowKeysMoveACaretThroughTheLinesButTypingChangesNothing)
{
    QWidget window;
    auto *box = new TextBox(&window);
    box->resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->setText(QStringLiteral("първи ред\r\nвтори ред\r\nтрети ред\r\n"));
    box->setFocus();
    EXPECT_EQ(box->textCursor().blockNumber(), 0);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->textCursor().blockNumber(), 2);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->textCursor().block().text(), QStringLiteral("втори ред"));
    QTest::keyClicks(box, QStringLiteral("x"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("първи ред\nвтори ред\nтрети ред\n"));
}

} // namespace
