// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/programstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Black stands out against every back colour of the window, the dark orange
// of the Back button included (about 4:1), and against the white text boxes.
const QColor kFocusFrameColour = Qt::black;
// The frame lies around the control, so it covers none of the control itself.
constexpr int kFocusFrameWidth = 3;

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
{
}

void ProgramStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        drawButtonFace(option, painter);
        return;
    case PE_FrameFocusRect:
        // Fusion's faint frame inside a control would only repeat the focus
        // frame drawn around it.
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ProgramStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == CE_FocusFrame) {
        drawFocusFrame(option, painter);
        return;
    }
    // Fusion highlights a menu bar item only while its menu is open, so a
    // pupil who pressed Alt could not tell that Enter would choose Exit. The
    // menu bar holds the focus only while it is navigated by keys: a mouse
    // passing over it changes nothing.
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
        QStyleOptionMenuItem highlighted = *item;
        highlighted.state |= State_Sunken;
        QProxyStyle::drawControl(element, &highlighted, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
        return kFocusFrameWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ProgramStyle::styleHint(
    StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    // Above its neighbours, so that no control hides part of the frame.
    if (hint == SH_FocusFrame_AboveWidget)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawButtonFace(const QStyleOption *option, QPainter *painter)
{
    // A flat face in the button's colour inside a one-pixel frame; a pressed
    // button shows it by a darker frame, not by another face colour.
    const bool pressed = option->state & (State_Sunken | State_On);
    const QRect face = option->rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->fillRect(option->rect, option->palette.button());
    painter->setPen(option->palette.color(QPalette::Button).darker(pressed ? 250 : 170));
    painter->drawRect(face);
    painter->restore();
}

void ProgramStyle::drawFocusFrame(const QStyleOption *option, QPainter *painter)
{
    // Shown only once the focus has moved by keys, as Fusion's own frame is.
    if (!(option->state & State_KeyboardFocusChange))
        return;
    const QRect outer = option->rect;
    const QRect inner
        = outer.adjusted(kFocusFrameWidth, kFocusFrameWidth, -kFocusFrameWidth, -kFocusFrameWidth);
    painter->save();
    painter->setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter->fillRect(outer, kFocusFrameColour);
    painter->restore();
}

} // namespace Velt
