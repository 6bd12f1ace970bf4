// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/textbox.h"

#include "quiz_window/accessibility.h"

#include <QAccessible>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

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
    box->setText(u"първи"_s);
    box->hide();
    box->setText(u"втори"_s);
    box->setText(u"първи"_s);
    box->show();
    EXPECT_EQ(box->toPlainText(), u"първи"_s);
}

// A first line long enough that a narrow box wraps it over several rows.
const QString kLongLine = u"Първият ред е толкова дълъг, че тясното поле го пренася на няколко реда."_s;

class NarrowBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installAccessibility();
        box = new TextBox(&window);
        box->resize(200, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        box->setText(kLongLine + u"\r\nвтори ред\r\nтрети ред"_s);
        ASSERT_GT(box->document()->firstBlock().layout()->lineCount(), 1) << "the first line must wrap";
    }

    QWidget window;
    TextBox *box = nullptr;
};

// Read-only, yet with a caret: Up and Down move it a line of the text at a
// time, however many rows the line wraps over, and typing changes nothing.
TEST_F(NarrowBox, ArrowKeysMoveACaretThroughTheLinesButTypingChangesNothing)
{
    box->setFocus();
    EXPECT_EQ(box->textCursor().blockNumber(), 0);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->textCursor().block().text(), u"втори ред"_s);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->textCursor().blockNumber(), 2);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->textCursor().block().text(), u"втори ред"_s);
    QTest::keyClicks(box, u"x"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->toPlainText(), kLongLine + u"\nвтори ред\nтрети ред"_s);
}

// What a screen reader gets as "the line" at, before and after an offset: a
// whole line of the text with its line end, never a row cut at the wrap.
struct LineRow
{
    const char *name;
    int offset; // from the start of the line named by `in`
    int in;
    int step; // -1 the line before, 0 the line at, +1 the line after
    int line; // the line expected, -1 none
};

class ScreenReaderLine : public NarrowBox, public ::testing::WithParamInterface<LineRow>
{
};

TEST_P(ScreenReaderLine, IsAWholeLineOfTheText)
{
    const QStringList lines = { kLongLine + QLatin1Char('\n'), u"втори ред\n"_s, u"трети ред"_s };
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
    ASSERT_NE(text, nullptr);
    const LineRow &row = GetParam();
    int offset = row.offset;
    for (int line = 0; line < row.in; ++line)
        offset += static_cast<int>(lines[line].size());
    int start = 0;
    int end = 0;
    const QAccessible::TextBoundaryType boundary = QAccessible::LineBoundary;
    const QString found = row.step < 0 ? text->textBeforeOffset(offset, boundary, &start, &end)
        : row.step > 0                 ? text->textAfterOffset(offset, boundary, &start, &end)
                                       : text->textAtOffset(offset, boundary, &start, &end);
    if (row.line < 0) {
        EXPECT_EQ(found, QString());
        return;
    }
    EXPECT_EQ(found, lines[row.line]);
    EXPECT_EQ(text->text(start, end), found);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScreenReaderLine,
    ::testing::Values(LineRow { "AtTheStart", 0, 0, 0, 0 },
        LineRow { "PastTheFirstWrap", static_cast<int>(kLongLine.size()) - 3, 0, 0, 0 },
        LineRow { "OnALineEnd", static_cast<int>(kLongLine.size()), 0, 0, 0 },
        LineRow { "NextLine", 5, 0, 1, 1 }, LineRow { "LineBefore", 3, 1, -1, 0 },
        LineRow { "LastLineHasNoLineEnd", 2, 2, 0, 2 }, LineRow { "AtTheVeryEnd", 9, 2, 0, 2 },
        LineRow { "NothingBeforeTheFirst", 4, 0, -1, -1 }, LineRow { "NothingAfterTheLast", 1, 2, 1, -1 },
        LineRow { "BeyondTheText", 10, 2, 0, -1 }),
    [](const auto &info) { return std::string(info.param.name); });

// A screen reader finds a character on screen by its rectangle, and the
// character under the pointer by a point: the two agree.
TEST_F(NarrowBox, CharacterRectanglesAndPointsAgree)
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
    ASSERT_NE(text, nullptr);
    for (const int offset : { 0, 40, static_cast<int>(kLongLine.size()) + 2 }) {
        const QRect rect = text->characterRect(offset);
        EXPECT_FALSE(rect.isEmpty()) << offset;
        EXPECT_EQ(text->offsetAtPoint(rect.center()), offset) << offset;
    }
}

} // namespace

} // namespace Velt
