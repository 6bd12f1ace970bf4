// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/banksettings.h"

namespace Velt {

int settingValue(const QString &line)
{
    if (line.isEmpty())
        return 0;
    const QChar last = line.back();
    // Only the final character counts: "x=1" gives 1, "12" gives 2, and "1 " with a trailing blank
    // gives 0.
    return (last >= u'0' && last <= u'9') ? last.unicode() - u'0' : 0;
}

BankSettings readSettings(const QStringList &lines)
{
    // QStringList::value gives an empty text for a row past the end, so a list shorter than six
    // lines reads 0 for every missing row and an empty title.
    const auto value = [&lines](int row) { return settingValue(lines.value(row)); };
    BankSettings settings;
    settings.phraseMode = value(SettingsRow::kPhraseMode) == 1;
    settings.guessingCheck = value(SettingsRow::kGuessingCheck) == 1;
    // A guessing line ending in 2 shows the verdict without asking question 0 again; one ending in
    // 1 does both.
    settings.guessVerdictShown = value(SettingsRow::kGuessingCheck) > 0;
    settings.title = lines.value(SettingsRow::kTitle);
    settings.explanations = value(SettingsRow::kExplanations) > 0;
    settings.reviewButtons = value(SettingsRow::kReviewButtons) == 1;
    return settings;
}

} // namespace Velt
