// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/controls.h"

#include "quiz_window/bgrcolour.h"
#include "quiz_window/optionbutton.h"

#include <QLabel>
#include <QPushButton>

namespace Velt {

namespace Controls {

void setBackColour(QWidget *widget, quint32 bgr)
{
    const QColor back = fromBgr(bgr);
    QPalette palette = widget->palette();
    if (widget->autoFillBackground() && palette.color(QPalette::Window) == back)
        return;
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Button, back);
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, back);
    palette.setColor(QPalette::Disabled, QPalette::Button, back);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel *label(QWidget *parent, quint32 backBgr, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    // A title is the teacher's text, shown as written: read as HTML, a „<b>“
    // or an „&amp;“ in it would change what shows and how much of it fits.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    setBackColour(label, backBgr);
    return label;
}

QPushButton *button(QWidget *parent, const QString &caption, quint32 backBgr)
{
    auto *button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    setBackColour(button, backBgr);
    return button;
}

OptionButton *option(QWidget *parent, const QString &caption)
{
    auto *option = new OptionButton(caption, parent);
    // The window's button group makes the options exclusive, and can clear
    // them all for a position without an answer, which auto-exclusive
    // buttons cannot.
    option->setAutoExclusive(false);
    return option;
}

QWidget *colourBox(QWidget *parent, quint32 backBgr)
{
    auto *box = new QWidget(parent);
    setBackColour(box, backBgr);
    return box;
}

} // namespace Controls

} // namespace Velt
