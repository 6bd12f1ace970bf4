// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/spokentexts.h"

#include "quiz_session/speakable.h"
#include "quiz_session/texts.h"

namespace Velt {

using namespace Qt::StringLiterals;

namespace SpokenTexts {

// A comma, not a colon, after the letter: a screen reader reads a colon
// aloud at its default punctuation level.
QString optionName(int option, const QString &answer)
{
    return u"%1, %2"_s.arg(optionCaption(option), speakable(answer));
}

QString optionGroupName()
{
    return u"Отговори"_s;
}

QString answeredState(bool answered)
{
    return answered ? u"Има въведен отговор"_s : u"Няма въведен отговор"_s;
}

QString chosenAnswer(int option, const QString &answer)
{
    // back() takes the last character of the caption, its letter: option 1 gives "B", so the
    // result reads "Въведен отговор B, …" rather than repeating "Отговор".
    return u"Въведен отговор %1, %2"_s.arg(optionCaption(option).back(), speakable(answer));
}

QString positionValue(int position, int n)
{
    // The position is counted from 0 and shown from 1: position 4 of 21 gives "Въпрос 5 от 21".
    return u"Въпрос %1 от %2"_s.arg(position + 1).arg(n);
}

QString answeredValue(int answered, int n)
{
    return u"Въведени отговори %1 от %2"_s.arg(answered).arg(n);
}

QString figure(const QString &figureText)
{
    // If the figure's text is empty after speakable(), the result is empty rather than a bare
    // "Чертеж, ".
    const QString said = speakable(figureText);
    return said.isEmpty() ? QString() : u"Чертеж, "_s + said;
}

QString result(int right, int n, int percentage)
{
    // Each arg() fills the lowest-numbered marker still left. With right 20, n 21 and percentage
    // 95 the result is "Резултат 20 от 21, 95 процента". The percentage is passed in, not worked
    // out here.
    return u"Резултат %1 от %2, %3 процента"_s.arg(right).arg(n).arg(percentage);
}

QString keys()
{
    return u"Клавиши. Page Down и Page Up минават на следващия и предишния въпрос и го прочитат "
           "целия. Буквите от A до E или от А до Д избират отговор. Стрелките избират съседния "
           "отговор. Tab и Shift+Tab минават от поле на поле. Enter или интервал натиска бутона. "
           "F10 или Alt отваря менюто."_s;
}

} // namespace SpokenTexts

} // namespace Velt
