// SPDX-License-Identifier: GPL-3.0-or-later
// velt-player: velt without a test of its own. The teacher's editor makes a
// pupil's program of a copy of it, with the test in its section; it starts
// as velt does, on that test.
#include "bank/bankloader.h"
#include "player/carriedsection.h"
#include "player/playersection.h"
#include "quiz_window/pupilprogram.h"

#include <memory>

using namespace Velt;

int main(int argc, char *argv[])
{
    // Registered until the program ends.
    std::unique_ptr<MountedCarriedTest> carried;
    return startPupilProgram(argc, argv, [&carried] {
        const PlayerSection section = playerSection();
        if (!section.fault.isEmpty())
            return section.fault;
        carried = std::make_unique<MountedCarriedTest>(
            section.bytes, section.fileSize, QString::fromLatin1(kShippedBankFolder));
        return carried->fault();
    });
}
