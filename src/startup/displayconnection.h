// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace Velt {

// Runs `connect`, which makes the program's application object and with it
// the connection to the desktop's display. When none can be reached (DISPLAY
// names a display that does not answer, or the session's platform has no
// plugin here) Qt would abort with its own English words; this says in
// Bulgarian and English what is wrong, then which platforms Qt tried and
// Qt's reason, and ends the program with status 1 instead.
void connectToDisplay(const std::function<void()> &connect);

// Says that there is no display at all and how to start the program anyway.
void explainMissingDisplay();

} // namespace Velt
