// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace Velt {

class RandomSource;

// What a pupil's program does from its main: without a display it says how
// to start it, it connects to the display, gives the window its look and
// runs the quiz on the bank at kShippedBankFolder until Exit. `carryBank`,
// when given, first puts the program's bank there (the player's carried
// test) and returns why it could not; the start then ends as for a refused
// bank. The result is the program's exit status.
int startPupilProgram(int &argc, char **argv, const std::function<QString()> &carryBank = nullptr);

// Opens the quiz window on the bank in bankFolder and runs until Exit. When
// the bank is refused, a message box says why and the window never opens;
// the result is then non-zero.
int runQuiz(const QString &bankFolder, std::unique_ptr<RandomSource> random);

// The look every window of the program is drawn in, and the font the layout
// was measured with.
void applyProgramStyle();

} // namespace Velt
