// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/papervariants.h"

#include "bank/questionbank.h"
#include "run/runstart.h"

#include <algorithm>
#include <utility>

namespace Velt {

namespace {

// Walks the run's positions in the run's order. Each question's answers are copied in the order
// the run drew for it, and `right` is an index into that new order.
PaperVariant paperOf(const RunState &run, int bankQuestions)
{
    PaperVariant variant;
    for (int p = 0; p < run.questionCount(); ++p) {
        const int q = run.questionAt(p);
        const Question &question = run.question(q);
        PaperPosition position;
        // The copy stands after the bank's questions and is question 0 whole.
        position.question = q < bankQuestions ? q : 0;
        for (const int answer : run.answerOrders.at(static_cast<std::size_t>(q))) {
            // Only the first answer that matches the key is kept. With the order {2, 0, 1} and
            // answer 0 the key, right is 1.
            if (!position.right && matchesKey(question.answers.at(answer), question.key))
                position.right = static_cast<int>(position.answers.size());
            position.answers << question.answers.at(answer);
        }
        variant.positions.push_back(std::move(position));
    }
    return variant;
}

} // namespace

std::vector<PaperVariant> drawVariants(const QuestionBank &bank, int count, RandomSource &random)
{
    std::vector<PaperVariant> variants;
    // A negative count reserves nothing, and the loop below draws no variant.
    variants.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int v = 0; v < count; ++v)
        variants.push_back(paperOf(startRun(bank, random), static_cast<int>(bank.questions().size())));
    return variants;
}

} // namespace Velt
