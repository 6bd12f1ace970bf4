// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace Velt {

// Two texts that the window draws alike, though they differ character for
// character: only one of them can match a key, and the pupil cannot tell
// which.

// The text as the pupil sees it, as far as its characters tell: without
// blanks at either end and characters that draw nothing (U+200B, U+00AD …),
// and with every letter in one form (NFC: „й“ rather than „и“ with U+0306).
// Empty for a text with nothing to see.
QString shownForm(const QString &text);

// The shown form with every character that looks like another put as that
// other, by Unicode's confusables data (ICU's skeleton): the Cyrillic „АВ“
// as the Latin „AB“, the minus „−“ as the hyphen „-“, „º“ as „°“. Two texts of
// one look-alike form look the same to the pupil. Empty for a text with
// nothing to see.
QString lookAlikeForm(const QString &text);

// Where two different texts part: the characters from `position` (counted
// from 0) that only the first has, and those that only the second has, up to
// where they meet again in the `sameEnd` characters both end with.
struct TextDifference
{
    qsizetype position = 0;
    QList<uint> onlyFirst;
    QList<uint> onlySecond;
    qsizetype sameEnd = 0;
};

TextDifference differenceOf(const QString &first, const QString &second);

} // namespace Velt
