// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/spokentexts.h"

#include "quiz_session/texts.h"

namespace Velt {

using namespace Qt::StringLiterals;

namespace SpokenTexts {

QString optionName(int option, const QString &answer)
{
    // A box's line breaks and trailing blanks mean nothing when read out.
    return u"%1: %2"_s.arg(optionCaption(option), answer.simplified());
}

QString answeredState(bool answered)
{
    return answered ? u"Има въведен отговор"_s : u"Няма въведен отговор"_s;
}

QString positionValue(int position, int n)
{
    return u"Въпрос %1 от %2"_s.arg(position + 1).arg(n);
}

QString answeredValue(int answered, int n)
{
    return u"Въведени отговори %1 от %2"_s.arg(answered).arg(n);
}

QString optionGroupName(const QString &position, const QString &question)
{
    return u"%1: %2"_s.arg(position, question.simplified());
}

QString positionAnnouncement(const QString &position, const QString &question, const QString &answered)
{
    return u"%1. %2 %3"_s.arg(position, question.simplified(), answered);
}

QString resultWithVerdict(const QString &result, const QString &verdict)
{
    return u"%1. %2"_s.arg(result, verdict);
}

QString keys()
{
    return u"Клавиши: Tab и Shift+Tab минават от поле на поле; буквите от A до E или от А до Д "
           "избират отговор; стрелките избират съседния отговор; Page Down и Page Up показват "
           "следващия и предишния въпрос; Enter или интервал натиска бутона; F10 или Alt отваря "
           "менюто."_s;
}

} // namespace SpokenTexts

} // namespace Velt
