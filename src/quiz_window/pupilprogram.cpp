// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/pupilprogram.h"

#include "bank/bankloader.h"
#include "quiz_session/quizsession.h"
#include "quiz_session/windowfont.h"
#include "quiz_window/programstyle.h"
#include "quiz_window/quizwindow.h"
#include "run/randomsource.h"
#include "startup/displayconnection.h"
#include "startup/sessionbus.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Platforms that draw nowhere a pupil could see: a message box there would
// wait for ever for a click nobody can give.
bool showsWindows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

// The pupil sees why in a message box; a terminal or a log that started the
// program gets it too, and it is all there is without a visible screen.
int refuseToStart(const QString &why)
{
    std::fprintf(stderr, "%s\n", why.toUtf8().constData());
    if (showsWindows())
        QMessageBox::critical(nullptr, u"ВЕЛТ"_s, why);
    return 1;
}

} // namespace

int startPupilProgram(int &argc, char **argv, const std::function<QString()> &carryBank)
{
    // Without a screen Qt would abort; say how to start the program instead.
    if (!isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        explainMissingDisplay();
        return 1;
    }
    keepSessionBusFromAutolaunching();
    std::unique_ptr<QApplication> application;
    connectToDisplay([&] { application = std::make_unique<QApplication>(argc, argv); });
    applyProgramStyle();
    if (carryBank) {
        const QString fault = carryBank();
        if (!fault.isEmpty())
            return refuseToStart(u"Тестът не може да започне.\n\n"_s + fault);
    }
    return runQuiz(QString::fromLatin1(kShippedBankFolder), std::make_unique<ClockRandomSource>());
}

int runQuiz(const QString &bankFolder, std::unique_ptr<RandomSource> random)
{
    const BankLoad load = loadCompiledBank(bankFolder);
    if (!load.bank)
        return refuseToStart(u"Тестът не може да започне, защото въпросите му са "
                             "въведени с грешки:\n\n"_s
            + load.faults.join(u'\n'));
    QuizWindow window(std::make_unique<QuizSession>(*load.bank, *random));
    window.centreOnScreen();
    window.show();
    return QApplication::exec();
}

void applyProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
    installWindowFont();
}

} // namespace Velt
