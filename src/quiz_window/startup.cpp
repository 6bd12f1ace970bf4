// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/startup.h"

#include "bank/bankloader.h"
#include "quiz_session/quizsession.h"
#include "quiz_session/windowfont.h"
#include "quiz_window/programstyle.h"
#include "quiz_window/quizwindow.h"
#include "run/randomsource.h"

#include <QApplication>
#include <QMessageBox>

namespace Velt {

using namespace Qt::StringLiterals;

// The random source stays owned by this frame, so it lives until the event loop returns, as does
// the window that owns the session.
int runQuiz(const QString &bankFolder, std::unique_ptr<RandomSource> random)
{
    const BankLoad load = loadCompiledBank(bankFolder);
    if (!load.bank) {
        // A refused bank lists its faults one per line and returns 1 before any window is built,
        // so the event loop never starts.
        QMessageBox::critical(nullptr, u"ВЕЛТ"_s,
            u"Тестът не може да започне, защото въпросите му са "
            "въведени с грешки:\n\n"_s
                + load.faults.join(u'\n'));
        return 1;
    }
    QuizWindow window(std::make_unique<QuizSession>(*load.bank, *random));
    // Placed before show(), so the window first appears already centred.
    window.centreOnScreen();
    window.show();
    return QApplication::exec();
}

void applyProgramStyle()
{
    // QApplication takes ownership of the style object, so it is not deleted here.
    QApplication::setStyle(new ProgramStyle);
    installWindowFont();
}

} // namespace Velt
