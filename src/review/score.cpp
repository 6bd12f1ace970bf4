#include "review/score.h"

#include <algorithm>
#include <cmath>

namespace Score {

int countRight(const std::vector<PositionRecord> &positions)
{
    return static_cast<int>(std::count_if(positions.begin(), positions.end(),
        [](const PositionRecord &position) { return position.verdict == Verdict::Right; }));
}

int percentage(int right, int n)
{
    if (n <= 0)
        return 0;
    return static_cast<int>(std::floor(right * 100.0 / n));
}

QString resultText(int right, int n)
{
    return QStringLiteral("%1/%2 = %3%").arg(right).arg(n).arg(percentage(right, n));
}

QString guessVerdict(const QString &firstCopy, const QString &lastCopy, int answered, int n)
{
    if (answered < n)
        return QStringLiteral("Частично!");
    return lastCopy == firstCopy ? QStringLiteral("Проверка - Да") : QStringLiteral("Вероятно!");
}

} // namespace Score
