// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/permutations.h"

#include "bank/banklimits.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Velt {

namespace {

// Starts from 0..k-1 and steps with next_permutation until it wraps, so the k! rows come out in
// lexicographic order: for k = 3 they are 012, 021, 102, 120, 201, 210.
std::vector<AnswerOrder> generate(int k)
{
    AnswerOrder order(static_cast<std::size_t>(k));
    std::iota(order.begin(), order.end(), 0);
    std::vector<AnswerOrder> orders;
    do {
        orders.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));
    return orders;
}

} // namespace

const std::vector<AnswerOrder> &answerOrdersOf(int k)
{
    // Built once, on the first call, for every k from 1 to the bank's answer limit; index 0 stays
    // empty.
    static const std::array<std::vector<AnswerOrder>, BankLimits::kMaxAnswers + 1> tables = [] {
        std::array<std::vector<AnswerOrder>, BankLimits::kMaxAnswers + 1> built;
        for (int answers = 1; answers <= BankLimits::kMaxAnswers; ++answers)
            built[static_cast<std::size_t>(answers)] = generate(answers);
        return built;
    }();
    static const std::vector<AnswerOrder> none;
    // Any other k, zero and negatives included, gets the one shared empty table.
    return k >= 1 && k <= BankLimits::kMaxAnswers ? tables[static_cast<std::size_t>(k)] : none;
}

} // namespace Velt
