// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velt {

// What a screen reader says of the window's controls, beyond their captions.
namespace SpokenTexts {

// An option by its letter and the answer it stands for: "Отговор B: 30°".
QString optionName(int option, const QString &answer);

// Whether the position shown has an answer, which the strip shows by colour.
QString answeredState(bool answered);

// The value of the position bar, from 1: "Въпрос 5 от 21".
QString positionValue(int position, int n);

// The value of the answered bar: "Въведени отговори 3 от 21".
QString answeredValue(int answered, int n);

// The group of options, named by the position and the question it answers.
QString optionGroupName(const QString &position, const QString &question);

// Where the pupil is after a move, what the question asks and whether it is
// answered: "Въпрос 2 от 21. Колко е ъгъл x? Няма въведен отговор".
QString positionAnnouncement(const QString &position, const QString &question, const QString &answered);

// The result as Evaluate's focus reads it, with the guessing verdict when
// the window shows one: "Резултат: 2/21 = 9%. Частично!".
QString resultWithVerdict(const QString &result, const QString &verdict);

// The keys that take the whole test without a mouse, said once with the
// window, since nothing on screen names them.
QString keys();

} // namespace SpokenTexts

} // namespace Velt
