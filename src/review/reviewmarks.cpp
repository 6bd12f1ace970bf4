#include "review/reviewmarks.h"

namespace ReviewMarks {

std::array<Mark, BankLimits::kMaxAnswers> optionMarks(
    std::optional<int> chosen, std::optional<int> correct, bool chosenIsRight)
{
    std::array<Mark, BankLimits::kMaxAnswers> marks;
    marks.fill(Mark::None);
    const auto valid = [](std::optional<int> option) {
        return option && *option >= 0 && *option < BankLimits::kMaxAnswers;
    };
    if (!valid(chosen))
        return marks;
    if (valid(correct))
        marks[static_cast<std::size_t>(*correct)] = Mark::Right;
    marks[static_cast<std::size_t>(*chosen)] = chosenIsRight ? Mark::Right : Mark::Wrong;
    return marks;
}

QString optionDescription(Mark mark, bool chosen)
{
    switch (mark) {
    case Mark::None:
        return {};
    case Mark::Right:
        return chosen ? QStringLiteral("Избран и верен отговор") : QStringLiteral("Верен отговор");
    case Mark::Wrong:
        return QStringLiteral("Избран, грешен отговор");
    }
    return {};
}

QString stripDescription(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return QStringLiteral("Верен отговор");
    case Verdict::Wrong:
        return QStringLiteral("Грешен отговор");
    case Verdict::Unanswered:
        break;
    }
    return QStringLiteral("Няма въведен отговор");
}

QString infoText(Verdict verdict, bool explanations, const QStringList &solution)
{
    if (verdict == Verdict::Unanswered)
        return QStringLiteral("Няма въведен отговор!");
    QString text;
    if (explanations) {
        for (const QString &line : solution)
            text += line + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace ReviewMarks
