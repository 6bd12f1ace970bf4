// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velt {

// What a screen reader says of the window's controls, beyond their captions.
// Texts of the test in them are given as they are shown; they are said as
// speakable() has them.
namespace SpokenTexts {

// An option by its letter and the answer it stands for: "Отговор B, 30 градуса".
QString optionName(int option, const QString &answer);

// The options' frame, which takes the focus when a key moves or answers.
QString optionGroupName();

// Whether the position shown has an answer, which the strip shows by colour.
QString answeredState(bool answered);

// The answer chosen at the position shown: "Въведен отговор B, 30 градуса".
QString chosenAnswer(int option, const QString &answer);

// The value of the position bar, from 1: "Въпрос 5 от 21".
QString positionValue(int position, int n);

// The value of the answered bar: "Въведени отговори 3 от 21".
QString answeredValue(int answered, int n);

// The figure's words, as part of what the question says: "Чертеж, …".
// Empty for a question without a figure.
QString figure(const QString &figureText);

// The score as a Bulgarian says it: "Резултат 20 от 21, 95 процента".
QString result(int right, int n, int percentage);

// The keys that take the whole test without a mouse, said once with the
// window, since nothing on screen names them.
QString keys();

} // namespace SpokenTexts

} // namespace Velt
