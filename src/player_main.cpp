// SPDX-License-Identifier: GPL-3.0-or-later
// velt-player: velt without a test of its own. The teacher's editor makes a
// pupil's program of a copy of it, with the test in its section; it starts
// as velt does, on that test.
#include "bank/bankloader.h"
#include "bank/carriedsection.h"
#include "playersection.h"
#include "quiz_window/startup.h"

using namespace Velt;

int main(int argc, char *argv[])
{
    return startPupilProgram(argc, argv,
        [] { return mountCarriedTest(playerSection(), QString::fromLatin1(kShippedBankFolder)); });
}
