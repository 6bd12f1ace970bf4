// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/score.h"

#include <algorithm>
#include <cmath>

namespace Velt {

using namespace Qt::StringLiterals;

namespace Score {

int countRight(const std::vector<PositionRecord> &positions)
{
    // Only Right counts; Wrong and Unanswered both score nothing.
    return static_cast<int>(std::count_if(positions.begin(), positions.end(),
        [](const PositionRecord &position) { return position.verdict == Verdict::Right; }));
}

int percentage(int right, int n)
{
    // No positions gives 0 rather than a division by zero.
    if (n <= 0)
        return 0;
    // The product is taken in double and floored, so 2 of 3 gives 66.67, shown as 66.
    return static_cast<int>(std::floor(right * 100.0 / n));
}

QString resultText(int right, int n)
{
    return u"%1/%2 = %3%"_s.arg(right).arg(n).arg(percentage(right, n));
}

QString guessVerdict(const QString &firstCopy, const QString &lastCopy, int answered, int n)
{
    // Any unanswered position gives the partial verdict before the copies are compared; with all
    // answered, equal copies give the confirming text, different ones the guess text.
    if (answered < n)
        return u"Частично!"_s;
    return lastCopy == firstCopy ? u"Проверка - Да"_s : u"Вероятно!"_s;
}

} // namespace Score

} // namespace Velt
