// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/runstate.h"

namespace Velt {

class QuestionBank;
class RandomSource;

// The question the guessing check adds as the last one of a run: question 0
// again, without its figure. It is the same question, so review explains it
// with question 0's worked solution.
Question guessingCheckCopy(const Question &first);

// How many positions a run of this bank has: its questions, and the copy
// when the guessing check is on.
int runLength(const QuestionBank &bank);

// A fresh run: the bank's questions (and the copy, when the guessing check is
// on), the question order, one answer order per question and nothing
// answered. The random source is drawn for the step first, then once per
// question in index order.
RunState startRun(const QuestionBank &bank, RandomSource &random);

} // namespace Velt
