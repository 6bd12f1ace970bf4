// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankloader.h"
#include "quiz_window/displayconnection.h"
#include "quiz_window/sessionbus.h"
#include "quiz_window/startup.h"
#include "run/randomsource.h"

#include <QApplication>

#include <cstdlib>

namespace Velt {

namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

} // namespace

} // namespace Velt

using namespace Velt;

int main(int argc, char *argv[])
{
    // Without a screen Qt would abort; say how to start the program instead.
    if (!isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        explainMissingDisplay();
        return 1;
    }
    keepSessionBusFromAutolaunching();
    const std::unique_ptr<QApplication> application = connectToDisplay(argc, argv);
    applyProgramStyle();
    return runQuiz(QString::fromLatin1(kShippedBankFolder), std::make_unique<ClockRandomSource>());
}
