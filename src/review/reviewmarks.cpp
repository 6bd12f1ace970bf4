#include "review/reviewmarks.h"

#include "run/colours.h"

namespace ReviewMarks {

std::array<quint32, kOptions> optionColours(
    std::optional<int> chosen, std::optional<int> correct, bool chosenIsRight)
{
    std::array<quint32, kOptions> colours;
    colours.fill(kWindowBlue);
    const auto valid = [](std::optional<int> option) { return option && *option >= 0 && *option < kOptions; };
    if (!valid(chosen))
        return colours;
    if (valid(correct))
        colours[static_cast<std::size_t>(*correct)] = kGreen;
    colours[static_cast<std::size_t>(*chosen)] = chosenIsRight ? kGreen : kRed;
    return colours;
}

quint32 stripColour(Verdict verdict)
{
    return verdict == Verdict::Right ? kGreen : kRed;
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
