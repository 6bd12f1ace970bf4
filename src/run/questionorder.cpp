// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/questionorder.h"

#include "run/permutations.h"

#include "run/randomsource.h"
#include "run/rounding.h"

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {
// A draw r in [0, 1) times 10 rounds to 0..10, eleven values, one per prime of stepCandidates
// before any trimming.
constexpr int kStepDrawScale = 10;
// A draw r times 1000 rounds to 0..1000 before the mod by k!.
constexpr int kAnswerDrawScale = 1000;
} // namespace

std::vector<int> stepCandidates()
{
    return { 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31 };
}

int stepDrawIndex(double r, int candidateCount)
{
    // The product is formed in float and then rounded, so that rounding decides the index: with 4
    // candidates, r = 0.75 gives 7.5, rounded to 8, and 8 % 4 = 0.
    const float v = static_cast<float>(r) * static_cast<float>(kStepDrawScale);
    return static_cast<int>(roundHalfEven(v) % candidateCount);
}

int chooseOrderStep(std::vector<int> &candidates, int n, RandomSource &random)
{
    // The list is ascending, so popping from the back removes exactly the candidates at or above
    // n.
    while (!candidates.empty() && candidates.back() >= n)
        candidates.pop_back();

    // The candidates are prime, so not dividing n means coprime with n, and step·i mod n then
    // reaches every question once; with n = 9, step 3 would give only 3, 6 and 0.
    const auto accepted = [n](int step) { return step > 0 && n % step != 0; };
    if (std::none_of(candidates.begin(), candidates.end(), accepted))
        return 1;

    const int c = static_cast<int>(candidates.size());
    int step = 0;
    // Redraws until an accepted step comes up; the none_of check above ensures that at least one
    // exists.
    do {
        step = candidates[static_cast<std::size_t>(stepDrawIndex(random.next(), c))];
    } while (!accepted(step));
    return step;
}

int questionOrderCount(int n)
{
    const std::vector<int> candidates = stepCandidates();
    // Same rule as chooseOrderStep after trimming: for n = 6, of 2, 3 and 5 only 5 qualifies, so
    // there is one order; max keeps small n at 1, matching the fallback step.
    const auto qualifies = [n](int step) { return step < n && n % step != 0; };
    return std::max(1, static_cast<int>(std::count_if(candidates.begin(), candidates.end(), qualifies)));
}

QString singleOrderWarning(int n)
{
    if (questionOrderCount(n) > 1)
        return {};
    return u"тестът има %1 позиции (заедно с копието за проверка за налучкване, ако я има), а "
           "при 3, 4 и 6 позиции въпросите идват в един и същ ред при всяко пускане; "
           "разбъркват се само отговорите. Добавете или махнете въпрос, за да се разбъркват "
           "и въпросите."_s.arg(n);
}

int questionAtPosition(int step, int i, int n)
{
    // i runs from 1 to n, so the last position always shows question 0: with step 2 and n = 5 the
    // positions show 2, 4, 1, 3, 0.
    return (step * i) % n;
}

int answerOrderIndex(double r, int k)
{
    // Example: r = 0.5 gives 500; for k = 3 there are 6 orders, and 500 % 6 = 2 picks the row {1,
    // 0, 2}.
    const auto t = roundHalfEven(r * kAnswerDrawScale);
    const auto orders = static_cast<long long>(answerOrdersOf(k).size());
    return orders > 0 ? static_cast<int>(t % orders) : 0;
}

} // namespace Velt
