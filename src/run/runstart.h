// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/runstate.h"

namespace Velt {

class QuestionBank;
class RandomSource;

// How many positions a run of this bank has: its questions, and the copy
// when the guessing check is on.
int runLength(const QuestionBank &bank);

// A fresh run: the bank's questions (and the copy, when the guessing check is
// on), the question order, one answer order per question and nothing
// answered. The random source is drawn for the step first, then once per
// question in index order.
//
// The copy, the last question, is question 0 whole: its figure and the
// figure's words too, since a question asked of its figure cannot be
// answered without it, and its worked solution, since it is the same
// question.
RunState startRun(const QuestionBank &bank, RandomSource &random);

} // namespace Velt
