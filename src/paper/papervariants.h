// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace Velt {

class QuestionBank;
class RandomSource;

// One position of a variant, as its paper shows it and its key marks it.
struct PaperPosition
{
    // The bank's question asked here; the guessing check's copy asks
    // question 0.
    int question = 0;
    // The question's answers in the order the run drew for it.
    QStringList answers;
    // Which of them is the key; none when none is.
    std::optional<int> right;
};

struct PaperVariant
{
    std::vector<PaperPosition> positions;
};

// `count` variants, each a run started from `random` in turn, as the
// program starts one: the questions in the run's order, the copy among
// them when the guessing check is on, each question's answers in the order
// drawn for it.
std::vector<PaperVariant> drawVariants(const QuestionBank &bank, int count, RandomSource &random);

} // namespace Velt
