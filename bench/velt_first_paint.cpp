// SPDX-License-Identifier: GPL-3.0-or-later
// VELT as a pupil starts it, ending at its first painted frame: the same
// start as src/main.cpp, with only the watcher added.
#include "firstpaint.h"

#include "bank/bankloader.h"
#include "run/randomsource.h"
#include "startup/displayconnection.h"
#include "startup/sessionbus.h"
#include "startup/startup.h"

#include <QApplication>

using namespace Velt;

int main(int argc, char *argv[])
{
    keepSessionBusFromAutolaunching();
    const std::unique_ptr<QApplication> application = connectToDisplay(argc, argv);
    application->installEventFilter(new FirstPaintExit(application.get()));
    applyProgramStyle();
    return runQuiz(QString::fromLatin1(kShippedBankFolder), std::make_unique<ClockRandomSource>());
}
