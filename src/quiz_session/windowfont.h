// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace Velt {

// The font the window is laid out with, and that its layout was measured in:
// Times New Roman, 12 points.
QFont windowFont();

// Makes the face the program carries, Liberation Serif (which has the
// metrics of Times New Roman), stand in for Times New Roman, so that a wider
// face found on the machine cannot cut a caption short. The face is read from
// the program's resources (":/fonts"); a program that measures text as the
// window shows it calls this before it measures.
void installWindowFont();

} // namespace Velt
