// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/pupilprogram.h"
#include "support/bankfixture.h"
#include "support/scriptedrandom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// What a call writes to stderr, which a terminal or a log shows.
class CapturedStderr
{
public:
    CapturedStderr()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~CapturedStderr() { restore(); }
    CapturedStderr(const CapturedStderr &) = delete;
    CapturedStderr &operator=(const CapturedStderr &) = delete;

    QString text()
    {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

// A refused bank where no screen can be seen (the tests' offscreen
// platform): the faults go to stderr, in Bulgarian, no message box waits for
// a click nobody can give, and the quiz window never opens.
TEST(Startup, RefusedBankWithoutAVisibleScreenTellsEveryFaultAndEnds)
{
    ASSERT_EQ(QGuiApplication::platformName(), u"offscreen"_s);
    BankFile file = Fixture::bank(2);
    file.questions[0].answers = { u"a1"_s };
    const Fixture::Folder folder(file);

    // A box or the quiz window, had either been shown, would be seen here
    // and closed, so that the test fails instead of waiting.
    bool windowSeen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            windowSeen |= widget->isVisible();
            widget->close();
        }
    });
    poll.start(10);
    QElapsedTimer clock;
    clock.start();
    CapturedStderr told;
    const int status = runQuiz(folder.path(), std::make_unique<ScriptedRandom>(std::vector<double> {}));
    const QString text = told.text();
    poll.stop();

    EXPECT_EQ(status, 1);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(windowSeen);
    EXPECT_TRUE(text.contains(u"Въпрос №1: има 1 отговор, а трябва да са от 2 до 5."_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"а има 2."_s)) << text.toStdString();
}

} // namespace

} // namespace Velt
