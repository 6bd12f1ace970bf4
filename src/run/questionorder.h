// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace Velt {

class RandomSource;

// The primes the question-order step is chosen from, in ascending order.
std::vector<int> stepCandidates();

// The index into `candidateCount` candidates that a draw of r lands on:
// r x 10 in single precision, rounded half-even, taken mod the count.
int stepDrawIndex(double r, int candidateCount);

// Trims the candidates to those below n, then draws until one that does not
// divide n comes up. Should no candidate qualify (n below 3, which the bank
// check refuses) the walk falls back to step 1 rather than drawing forever.
int chooseOrderStep(std::vector<int> &candidates, int n, RandomSource &random);

// How many different question orders a run of n positions can take: one per
// step that qualifies. Small runs (3, 4 and 6 positions) have one only, and
// show their questions in the same order at every start.
int questionOrderCount(int n);

// What the build tells a teacher whose runs of n positions always show the
// questions in one order; empty when they can take more than one.
QString singleOrderWarning(int n);

// The question shown at position i - 1 of a walk with this step.
int questionAtPosition(int step, int i, int n);

// The answer order that a draw of r gives: r x 1000 rounded half-even, mod
// k!, the number of orders of k answers; 0 for a k that has no orders.
int answerOrderIndex(double r, int k);

} // namespace Velt
