// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/sessionfixture.h"

#include "support/bankfixture.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

namespace Velt {

namespace Fixture {

std::vector<double> runDraws(double stepDraw, int questions, double answerDraw)
{
    // The step draw comes first, then one answerDraw per question; for example, runDraws(0.5, 3)
    // gives {0.5, 0, 0, 0}.
    std::vector<double> draws { stepDraw };
    draws.insert(draws.end(), static_cast<std::size_t>(questions), answerDraw);
    return draws;
}

std::unique_ptr<QuizSession> startSession(const std::vector<double> &draws, const QString &folder)
{
    const BankLoad load = Fixture::load(folder);
    // EXPECT and not ASSERT, since gtest's ASSERT only works in functions returning void: the
    // faults are logged and the null return below tells the caller to stop.
    EXPECT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
    if (!load.bank)
        return nullptr;
    ScriptedRandom random(draws);
    auto session = std::make_unique<QuizSession>(*load.bank, random);
    // Checked right after the session is built: scripting more values than it takes fails here,
    // while scripting too few would already have thrown from next().
    EXPECT_EQ(random.drawn(), static_cast<int>(draws.size())) << "the scripted draws were not all used";
    return session;
}

std::unique_ptr<QuizSession> startSession(const std::vector<double> &draws, const BankFile &file)
{
    // Built straight from the file in memory, so the loader and its fault checks never see it.
    const QuestionBank bank(file, QString());
    ScriptedRandom random(draws);
    auto session = std::make_unique<QuizSession>(bank, random);
    EXPECT_EQ(random.drawn(), static_cast<int>(draws.size())) << "the scripted draws were not all used";
    return session;
}

} // namespace Fixture

} // namespace Velt
