// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Velt {

// Rows of the six settings lines that mean something.
namespace SettingsRow {
constexpr int kPhraseMode = 1;
constexpr int kGuessingCheck = 2;
constexpr int kTitle = 3;
constexpr int kExplanations = 4;
constexpr int kReviewButtons = 5;
} // namespace SettingsRow

// The value of a settings line: its last character read as a digit, any
// other character (or an empty line) 0.
int settingValue(const QString &line);

// What the settings lines switch. Some features ask for the value 1 and
// others for any value above 0, so a line ending in 2 to 9 turns on only the
// latter; the guessing-check line is read both ways.
struct BankSettings
{
    // The phrase box shows the question with its blank filled by the answer.
    bool phraseMode = false;
    // Question 0 is asked a second time as the last question.
    bool guessingCheck = false;
    // The guessing verdict is shown after Evaluate.
    bool guessVerdictShown = false;
    QString title;
    // Review appends the worked solution of an answered question.
    bool explanations = false;
    // Review has its own Forward and Back.
    bool reviewButtons = false;
};

BankSettings readSettings(const QStringList &lines);

} // namespace Velt
