// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>
#include <QtGlobal>

class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace Velt {

class OptionButton;

// Makers of the kinds of control the window is built from. The window
// places them, at the scale it is drawn in.
namespace Controls {

// An opaque label painted in its back colour, showing plain text wrapped at
// blanks from its top.
QLabel *label(QWidget *parent, quint32 backBgr, Qt::Alignment alignment);

// A push button whose face is painted in its back colour; never a default
// button, so Enter does not press it behind the pupil's back.
QPushButton *button(QWidget *parent, const QString &caption, quint32 backBgr);

// An option button whose caption stays black when it is disabled, as it is
// in review, where grey would be unreadable on green and red.
OptionButton *option(QWidget *parent, const QString &caption);

// A plain area that shows only its back colour.
QWidget *colourBox(QWidget *parent, quint32 backBgr);

// Paints the control in a fixed back colour, with black text on it whatever
// the desktop's colour scheme.
void setBackColour(QWidget *widget, quint32 bgr);

} // namespace Controls

} // namespace Velt
