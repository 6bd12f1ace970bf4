// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/optionbutton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace Velt {

namespace {

// Black keeps well above 4.5:1 against both review colours, green and red.
const QColor kMarkColour = Qt::black;
constexpr qreal kMarkStroke = 2.5;
constexpr int kMarkSide = 13;
constexpr int kGapAfterCaption = 6;

} // namespace

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    // The indicator is drawn in the program's own colours, whatever the
    // desktop's scheme: a dark one would fill the circles dark and draw the
    // chosen one's dot light.
    setPalette(style()->standardPalette());
}

void OptionButton::setAnswerable(bool answerable)
{
    m_answerable = answerable;
}

void OptionButton::setMark(ReviewMarks::Mark mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    update();
}

QRect OptionButton::markRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect caption = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int side = std::min(kMarkSide, height() - 2);
    const int afterCaption = caption.left() + fontMetrics().horizontalAdvance(text()) + kGapAfterCaption;
    // A button too narrow for its caption cuts the caption off; the mark then
    // stands at the right end rather than out of sight.
    const int left = std::min(afterCaption, width() - side - 1);
    return QRect(left, (height() - side) / 2, side, side);
}

void OptionButton::paintEvent(QPaintEvent *event)
{
    QRadioButton::paintEvent(event);
    if (m_mark == ReviewMarks::Mark::None)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkColour, kMarkStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF mark = QRectF(markRect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (m_mark == ReviewMarks::Mark::Right) {
        const QPointF tick[] = { { mark.left(), mark.center().y() },
            { mark.left() + mark.width() * 0.4, mark.bottom() }, mark.topRight() };
        painter.drawPolyline(tick, 3);
    } else {
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.topRight(), mark.bottomLeft());
    }
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    // Qt takes the other buttons of a group out of the Tab chain once one of
    // them has the focus; the design keeps every option in it, in its order.
    if (QButtonGroup *options = group()) {
        for (QAbstractButton *option : options->buttons())
            option->setFocusPolicy(static_cast<Qt::FocusPolicy>(option->focusPolicy() | Qt::TabFocus));
    }
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    // The whole coloured patch is the option: Qt's radio button would answer
    // only on its circle and caption, and a click right of a short caption
    // would be lost.
    return m_answerable && rect().contains(pos);
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    // Space would click the option; the other keys still move the focus on.
    if (!m_answerable && event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QRadioButton::keyPressEvent(event);
}

} // namespace Velt
