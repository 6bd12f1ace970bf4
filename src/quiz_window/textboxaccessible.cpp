// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/textboxaccessible.h"

#include "quiz_window/textbox.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace Velt {

namespace {

// Line and paragraph boundaries are read alike, because each block of the document is one line of
// the text whatever its wrapping.
bool isLine(QAccessible::TextBoundaryType boundaryType)
{
    return boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary;
}

} // namespace

// The role is editable text, while state() marks the box read-only, multi-line and selectable.
TextBoxAccessible::TextBoxAccessible(TextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

// The text queries land on this object's own overrides below; every other interface comes from the
// widget base.
void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text kind) const
{
    // Value is the editor's whole plain text, not only the rows now scrolled into view.
    if (kind == QAccessible::Value)
        return plainText();
    return QAccessibleWidget::text(kind);
}

// There is at most one selection, the caret's, at index 0; any other index, or no selection, gives
// 0 and 0.
void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const QTextCursor cursor = box()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int TextBoxAccessible::selectionCount() const
{
    return box()->textCursor().hasSelection() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // Adding a selection replaces the only one there can be.
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.clearSelection();
    box()->setTextCursor(cursor);
}

// Offsets outside 0 to count leave the caret as it is; start becomes the anchor, so a start after
// the end selects backwards; with 10 characters, (3, 12) does nothing.
void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    const int count = characterCount();
    if (selectionIndex != 0 || startOffset < 0 || endOffset < 0 || startOffset > count || endOffset > count)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->textCursor().position();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    // A position equal to the count is allowed: the caret after the last character.
    if (position < 0 || position > characterCount())
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(position);
    box()->setTextCursor(cursor);
}

// An end beyond the text is clipped by mid: on "abc", (1, 10) gives "bc"; a start past the end
// gives empty.
QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString all = plainText();
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
        return {};
    return all.mid(startOffset, endOffset - startOffset);
}

QString TextBoxAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    if (isLine(boundaryType))
        return line(offset, -1, startOffset, endOffset);
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    if (isLine(boundaryType))
        return line(offset, 0, startOffset, endOffset);
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    if (isLine(boundaryType))
        return line(offset, +1, startOffset, endOffset);
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    // Counts what the editor holds, where TextBox has turned each CR LF into one LF, so every
    // offset counts a line end as one character.
    return static_cast<int>(plainText().size());
}

// Offset equal to the count has no character and gives an empty rect; the width is that one
// character's advance in the box's font, and the corner is mapped from viewport to screen
// coordinates.
QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString all = plainText();
    if (offset < 0 || offset >= all.size())
        return {};
    QTextCursor cursor(box()->document());
    cursor.setPosition(offset);
    QRect rect = box()->cursorRect(cursor);
    rect.setWidth(QFontMetrics(box()->font()).horizontalAdvance(all.at(offset)));
    return QRect(box()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

// The point is in screen coordinates; one outside the visible viewport gives -1.
int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inside = box()->viewport()->mapFromGlobal(point);
    if (!box()->viewport()->rect().contains(inside))
        return -1;
    return box()->cursorForPosition(inside).position();
}

// The caret goes to the end and then to the start, scrolling each time, so a span taller than the
// box ends with its start in view and the caret there, unselected.
void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    const int count = characterCount();
    if (startIndex < 0 || endIndex < startIndex || endIndex > count)
        return;
    QTextCursor cursor(box()->document());
    cursor.setPosition(endIndex);
    box()->setTextCursor(cursor);
    box()->ensureCursorVisible();
    cursor.setPosition(startIndex);
    box()->setTextCursor(cursor);
    box()->ensureCursorVisible();
}

// The empty attribute string is reported for a run covering offset 0 to the count, whatever offset
// is asked.
QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and one colour throughout: the whole text is a single run.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

TextBox *TextBoxAccessible::box() const
{
    // The cast holds because the constructor accepts only a TextBox.
    return static_cast<TextBox *>(widget());
}

QString TextBoxAccessible::plainText() const
{
    return box()->toPlainText();
}

// Both offsets are -1 on failure; offset equal to the count finds the last block.
QString TextBoxAccessible::line(int offset, int step, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    if (offset < 0 || offset > count)
        return {};
    // For "ab\ncd" (count 5), offset 1 with step 0 gives "ab\n" (0 to 3). Step +1 gives "cd",
    // clipped from 6 to 5. Step -1 finds no block and returns empty.
    QTextBlock block = box()->document()->findBlock(offset);
    if (step < 0)
        block = block.previous();
    else if (step > 0)
        block = block.next();
    if (!block.isValid())
        return {};
    // A block's length counts its separator, which the last block lacks.
    *startOffset = block.position();
    *endOffset = std::min(block.position() + block.length(), count);
    return text(*startOffset, *endOffset);
}

} // namespace Velt
