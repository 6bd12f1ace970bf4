#include "quiz_session/spokentexts.h"

#include "quiz_session/texts.h"

namespace SpokenTexts {

QString optionName(int option, const QString &answer)
{
    // A box's line breaks and trailing blanks mean nothing when read out.
    return QStringLiteral("%1: %2").arg(optionCaption(option), answer.simplified());
}

QString answeredState(bool answered)
{
    return answered ? QStringLiteral("Има въведен отговор") : QStringLiteral("Няма въведен отговор");
}

QString positionValue(int position, int n)
{
    return QStringLiteral("Въпрос %1 от %2").arg(position + 1).arg(n);
}

QString answeredValue(int answered, int n)
{
    return QStringLiteral("Въведени отговори %1 от %2").arg(answered).arg(n);
}

QString optionGroupName(const QString &position, const QString &question)
{
    return QStringLiteral("%1: %2").arg(position, question.simplified());
}

QString positionAnnouncement(const QString &position, const QString &question, const QString &answered)
{
    return QStringLiteral("%1. %2 %3").arg(position, question.simplified(), answered);
}

QString resultWithVerdict(const QString &result, const QString &verdict)
{
    return QStringLiteral("%1. %2").arg(result, verdict);
}

QString keys()
{
    return QStringLiteral(
        "Клавиши: Tab и Shift+Tab минават от поле на поле; буквите от A до E или от А до Д "
        "избират отговор; стрелките избират съседния отговор; Page Down и Page Up показват "
        "следващия и предишния въпрос; Enter или интервал натиска бутона; F10 или Alt отваря "
        "менюто.");
}

} // namespace SpokenTexts
