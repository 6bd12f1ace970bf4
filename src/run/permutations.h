// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace Velt {

// The order in which a question's answers stand in the answer boxes: entry j
// is the index of the answer shown in box j (from 0).
using AnswerOrder = std::vector<int>;

// All orders of k answers, in lexicographic order ({0, 1}, {1, 0} for k = 2).
// The answer-order draw picks a row by index, so this order is part of what a
// draw means.
const std::vector<AnswerOrder> &answerOrdersOf(int k);

} // namespace Velt
