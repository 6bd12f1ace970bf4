// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace Velt {

// The window's face on paper, Liberation Serif, at `points`. Paper is
// drawn in that face itself rather than in Times New Roman, which it stands
// in for on the screen: a PDF embeds the face it was drawn with, so the
// papers of one test look alike whichever machine wrote them.
QFont paperFont(double points);

// Adds the face the program carries (":/fonts", as the window's font is
// added) where the machine lacks it, so that paper never falls back to
// another face; a program calls it before it lays paper out.
void installPaperFont();

} // namespace Velt
