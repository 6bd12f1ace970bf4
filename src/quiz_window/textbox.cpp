// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/textbox.h"

#include <QKeyEvent>

namespace Velt {

using namespace Qt::StringLiterals;

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // A caret the arrow keys move, though nothing can be typed: a screen
    // reader reads the line it lands on, and a keyboard user can select.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TextBox::setText(const QString &text)
{
    // Laying out a text again costs more than anything else a click does.
    if (text == m_text)
        return;
    m_text = text;
    // A box that cannot be seen lays its text out when it is shown, at its
    // final width. Before the window is first shown its boxes do not have
    // that width yet, and the editor would lay the text out twice.
    m_shownTextIsStale = true;
    if (isVisible())
        showText();
}

void TextBox::showEvent(QShowEvent *event)
{
    if (m_shownTextIsStale)
        showText();
    QPlainTextEdit::showEvent(event);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // A screen reader reads a line of the text at a time, so Up and Down
    // move the caret a line of the text, not a row of the box: each press
    // reads the next line once, never the same line again.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        moveCursor(event->key() == Qt::Key_Down ? QTextCursor::NextBlock : QTextCursor::PreviousBlock);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::showText()
{
    m_shownTextIsStale = false;
    QString shown = m_text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    setPlainText(shown);
}

} // namespace Velt
