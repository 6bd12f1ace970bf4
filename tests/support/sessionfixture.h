// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "bank/bankloader.h"
#include "quiz_session/quizsession.h"

#include <memory>
#include <vector>

namespace Velt {

namespace Fixture {

// The random values of a run start: the step draw, then one answer-order
// draw per question. answerDraw 0 keeps every question in bank order.
std::vector<double> runDraws(double stepDraw, int questions, double answerDraw = 0.0);

// A session on a bank folder, with its random values scripted. Null, with a
// test failure naming the faults, when the bank is refused.
std::unique_ptr<QuizSession> startSession(
    const std::vector<double> &draws, const QString &folder = QString::fromLatin1(kShippedBankFolder));

// A session on a bank held in memory and never checked, so that a test can
// give the rules a bank that the build would refuse.
std::unique_ptr<QuizSession> startSession(const std::vector<double> &draws, const BankFile &file);

} // namespace Fixture

} // namespace Velt
