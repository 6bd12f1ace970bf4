// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

namespace Velt {

class RandomSource;

// Opens the quiz window on the bank in bankFolder and runs until Exit. When
// the bank is refused, a message box says why and the window never opens;
// the result is then non-zero.
int runQuiz(const QString &bankFolder, std::unique_ptr<RandomSource> random);

// The look every window of the program is drawn in, and the font the layout
// was measured with.
void applyProgramStyle();

} // namespace Velt
