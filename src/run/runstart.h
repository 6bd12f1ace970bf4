#pragma once

#include "run/runstate.h"

class QuestionBank;
class RandomSource;

// The question the guessing check adds as the last one of a run of a bank
// with `stored` questions: question 0 again, without its figure, with the
// one line that the spare explanation slot of its index holds.
Question guessingCheckCopy(const Question &first, int stored);

// A fresh run: the bank's questions (and the copy, when the guessing check is
// on), the question order, one answer order per question and nothing
// answered. The random source is drawn for the step first, then once per
// question in index order.
RunState startRun(const QuestionBank &bank, RandomSource &random);
