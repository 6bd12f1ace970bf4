// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "bank/banklimits.h"
#include "bank/banksettings.h"

#include <QStringList>

namespace Velt {

// The number of questions a run of this bank holds, the copy that the
// guessing check adds included.
int runQuestionCount(const BankFile &bank);

// Every fault is reported, each naming the question it concerns, so that a
// teacher can mend the whole bank in one pass.
QStringList checkBank(const BankFile &bank);

// The part of checkBank without which a run cannot be built at all: six
// settings lines, a run of 3 to 29 questions, 2 to 5 answers to each. The
// rest of checkBank keeps the pupil from seeing what the teacher did not
// mean, and the build has done it for the bank it compiles in.
QStringList checkRunShape(const BankFile &bank);

// What a run copes with but a teacher most likely did not mean, such as two
// identical answers in one question.
QStringList bankWarnings(const BankFile &bank);

} // namespace Velt
