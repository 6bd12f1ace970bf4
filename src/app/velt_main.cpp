// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/pupilprogram.h"

using namespace Velt;

int main(int argc, char *argv[])
{
    // The pupil's program, with its arguments, runs entirely inside startPupilProgram.
    return startPupilProgram(argc, argv);
}
