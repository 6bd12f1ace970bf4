#include "quiz_window/startup.h"

#include "bank/bankloader.h"
#include "quiz_window/programstyle.h"
#include "quiz_window/quizwindow.h"
#include "run/quizsession.h"
#include "run/randomsource.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>

int runQuiz(const QString &bankFolder, std::unique_ptr<RandomSource> random)
{
    const BankLoad load = loadBank(bankFolder);
    if (!load.bank) {
        QMessageBox::critical(nullptr, QStringLiteral("ВЕЛТ"),
            QStringLiteral("Тестът не може да започне, защото въпросите му са "
                           "въведени с грешки:\n\n")
                + load.faults.join(u'\n'));
        return 1;
    }
    QuizWindow window(std::make_unique<QuizSession>(*load.bank, *random));
    window.centreOnScreen();
    window.show();
    return QApplication::exec();
}

void applyProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
    // The layout was measured with Times New Roman, whose metrics Liberation
    // Serif shares; the program carries it, so that a wider face found on the
    // machine cannot cut a caption short.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSerif-Regular.ttf"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}
