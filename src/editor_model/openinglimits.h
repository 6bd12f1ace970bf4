// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "bank/banklimits.h"

#include <QStringList>

namespace Velt {

// What the editor opens: a test that a teacher may have written past the
// checker's limits by hand, to mend it in the editor, but not a file made to
// hold the editor up. Its fields show five answers and a few lines, and every
// edit checks the test again; past these bounds a test is no teacher's, and
// each letter typed would cost seconds.
namespace OpeningLimits {
constexpr int kMaxQuestions = 2 * BankLimits::kMaxRunQuestions;
constexpr int kMaxAnswers = 2 * BankLimits::kMaxAnswers;
// Lines of the settings, the note and a question's solution.
constexpr int kMaxLines = 100;
constexpr int kMaxTextLength = 5 * BankLimits::kMaxTextLength;
} // namespace OpeningLimits

// Why the editor does not open the test, each bound it breaks in Bulgarian;
// empty when it opens it.
QStringList openingFaults(const BankFile &bank);

} // namespace Velt
