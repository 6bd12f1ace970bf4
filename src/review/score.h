// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/runstate.h"

#include <QString>

#include <vector>

namespace Velt {

// Marking a run when the pupil presses Evaluate.
namespace Score {

// Positions whose last answer was right; unanswered and wrong ones count 0.
int countRight(const std::vector<PositionRecord> &positions);

// The percentage with its fraction dropped: 2 of 3 gives 66.
int percentage(int right, int n);

// «15/21 = 71%»: what Evaluate appends to the result caption.
QString resultText(int right, int n);

// The guessing verdict: the two copies of question 0 answered alike or not,
// overruled by "Частично!" when any position was left unanswered.
QString guessVerdict(const QString &firstCopy, const QString &lastCopy, int answered, int n);

} // namespace Score

} // namespace Velt
