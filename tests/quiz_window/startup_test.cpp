// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/startup.h"
#include "support/bankfixture.h"
#include "support/scriptedrandom.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A refused bank: the pupil's screen shows why, in Bulgarian, and the quiz
// window never opens.
TEST(Startup, RefusedBankShowsEveryFaultAndEndsWithFailure)
{
    // Cutting the first of two questions to a single answer breaks the two-to-five rule that the
    // expected message quotes, so the bank must be refused.
    BankFile file = Fixture::bank(2);
    file.questions[0].answers = { u"a1"_s };
    const Fixture::Folder folder(file);

    QString shownText;
    bool quizWindowSeen = false;
    QTimer poll;
    // runQuiz keeps control until it ends, so this timer fires every 10 ms. Each time it notes
    // whether a visible widget named VELT_Prazno has appeared, and it accepts any modal message
    // box after keeping its text, so the run can go on past it.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            quizWindowSeen |= widget->objectName() == u"VELT_Prazno"_s && widget->isVisible();
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownText = box->text();
            box->accept();
        }
    });
    poll.start(10);
    const int status = runQuiz(folder.path(), std::make_unique<ScriptedRandom>(std::vector<double> {}));
    poll.stop();

    // Status 1 is the failure that the test name asks for.
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(quizWindowSeen);
    EXPECT_TRUE(shownText.contains(u"Въпрос №1: има 1 отговор, а трябва да са от 2 до 5."_s))
        << shownText.toStdString();
    EXPECT_TRUE(shownText.contains(u"а има 2."_s)) << shownText.toStdString();
}

} // namespace

} // namespace Velt
