// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the tests from quiz_window up, which show the window in the
// program's own style.
#include "support/testmain.h"

#include "quiz_window/pupilprogram.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    return Velt::Fixture::runAllTests<QApplication>(argc, argv, Velt::applyProgramStyle);
}
