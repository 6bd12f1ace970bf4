// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// Teaches assistive tools what the window's own kinds of control are: the
// option buttons as one group of radio buttons whose actions answer as a
// click does, the progress bars as text in words, and the announcer as a
// notification, and the text boxes as read line by line.
void installAccessibility();

} // namespace Velt
