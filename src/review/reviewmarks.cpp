// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/reviewmarks.h"

namespace Velt {

using namespace Qt::StringLiterals;

namespace ReviewMarks {

// An absent or out-of-range choice marks nothing, even where correct is valid.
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

QString optionDescription(Mark mark, bool chosen, bool positionAnswered)
{
    switch (mark) {
    case Mark::None:
        return positionAnswered ? u"Нито избран, нито верен отговор"_s : u"Не е избран"_s;
    case Mark::Right:
        return chosen ? u"Избран и верен отговор"_s : u"Верен отговор"_s;
    case Mark::Wrong:
        return u"Избран, грешен отговор"_s;
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

QString stripDescription(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return u"Отговорът е верен"_s;
    case Verdict::Wrong:
        return u"Отговорът е грешен"_s;
    case Verdict::Unanswered:
        // Unanswered falls through to the sentence after the switch, as does any value outside the
        // three.
        break;
    }
    return u"Няма въведен отговор"_s;
}

QString infoText(Verdict verdict, bool explanations, const QStringList &solution)
{
    // An unanswered question shows the reminder whatever explanations says.
    if (verdict == Verdict::Unanswered)
        return u"Няма въведен отговор!"_s;
    QString text;
    if (explanations) {
        // ["a", "b"] gives "a\r\nb\r\n"; an empty solution gives an empty text.
        for (const QString &line : solution)
            text += line + u"\r\n"_s;
    }
    return text;
}

} // namespace ReviewMarks

} // namespace Velt
