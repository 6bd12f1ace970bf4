// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// What a character of the bank is to the pupil who reads it in the window.

// Whether the character draws something the pupil can see. Blanks, line
// breaks, control and format characters (U+200B, U+2060 …), fillers that
// draw nothing (U+3164 …), private-use, unassigned and noncharacter code
// points (U+FFFF …) do not.
bool isVisible(char32_t c);

// The characters that make the window lay a text out in another order than
// it is stored (U+202E turns "ab" into "ba"), so that what the pupil reads is
// not what the key compares.
bool isBidiControl(char32_t c);

} // namespace Velt
