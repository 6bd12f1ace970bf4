// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/runstart.h"

#include "bank/questionbank.h"
#include "run/questionorder.h"
#include "run/randomsource.h"

namespace Velt {

int runLength(const QuestionBank &bank)
{
    const auto stored = static_cast<int>(bank.questions().size());
    // An empty bank gets no copy, just as in startRun, so the two counts agree.
    return bank.settings().guessingCheck && stored > 0 ? stored + 1 : stored;
}

RunState startRun(const QuestionBank &bank, RandomSource &random)
{
    RunState run;
    run.questions = bank.questions();
    if (bank.settings().guessingCheck && !run.questions.empty())
        run.questions.push_back(run.questions.front());
    const int n = run.questionCount();

    std::vector<int> candidates = stepCandidates();
    // chooseOrderStep trims the list it is given, so each run builds a fresh one.
    run.orderStep = chooseOrderStep(candidates, n, random);
    for (int i = 1; i <= n; ++i) {
        // Position i - 1 and question i - 1 share an index here. The answer order is therefore
        // stored by question index, as RunState expects, and the draws are taken in question
        // order.
        const int k = static_cast<int>(run.question(i - 1).answers.size());
        run.questionOrder.push_back(questionAtPosition(run.orderStep, i, n));
        run.answerOrders.push_back(
            answerOrdersOf(k).at(static_cast<std::size_t>(answerOrderIndex(random.next(), k))));
    }
    // Every position starts unanswered, with no correct option worked out yet.
    run.positions.resize(static_cast<std::size_t>(n));
    return run;
}

} // namespace Velt
