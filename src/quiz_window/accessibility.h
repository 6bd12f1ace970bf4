// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace Velt {

// Teaches assistive tools what the window's own kinds of control are: the
// option buttons as one group of radio buttons whose actions answer as a
// click does, the progress bars as text in words, and the announcer as a
// notification, and the text boxes as read line by line.
void installAccessibility();

// Qt tells assistive tools of every name and description it is given,
// changed or not, and the windows set them again after each click or
// letter: a screen reader would read the window again, and Orca drops such
// a flood, announcements with it. These set only a change.
void setSpokenName(QWidget *widget, const QString &name);
void setSpokenDescription(QWidget *widget, const QString &description);

} // namespace Velt
