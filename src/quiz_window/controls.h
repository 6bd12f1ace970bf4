#pragma once

#include "run/layout.h"

#include <Qt>
#include <QtGlobal>

class OptionButton;
class QLabel;
class QPushButton;
class QString;
class QWidget;
class TextBox;

// Makers of the kinds of control the window is built from. Positions and
// sizes are in twips from the top left corner of the parent.
namespace Controls {

// An opaque label painted in its back colour, showing plain text wrapped at
// blanks from its top.
QLabel *label(QWidget *parent, quint32 backBgr, Qt::Alignment alignment, const Layout::Twips &place);

// A push button whose face is painted in its back colour; never a default
// button, so Enter does not press it behind the pupil's back.
QPushButton *button(QWidget *parent, const QString &caption, quint32 backBgr, const Layout::Twips &place);

TextBox *textBox(QWidget *parent, const Layout::Twips &place);

// An option button whose caption stays black when it is disabled, as it is
// in review, where grey would be unreadable on green and red.
OptionButton *option(QWidget *parent, const QString &caption, const Layout::Twips &place);

// A plain area that shows only its back colour.
QWidget *colourBox(QWidget *parent, quint32 backBgr, const Layout::Twips &place);

// Paints the control in a fixed back colour, with black text on it whatever
// the desktop's colour scheme.
void setBackColour(QWidget *widget, quint32 bgr);

} // namespace Controls
