#include "quiz_window/programstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ProgramStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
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
