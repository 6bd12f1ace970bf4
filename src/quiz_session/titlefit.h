// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"

#include <QString>
#include <QStringList>

namespace Velt {

// How much of a title the window's title label shows whole. Lengths are in
// characters as a teacher counts them, a Cyrillic letter being one.
struct TitleFit
{
    qsizetype length = 0;
    // The longest start of the title that the label shows whole.
    QString shown;
    qsizetype shownLength = 0;

    bool fits() const { return shownLength == length; }
};

// Measures as the label lays its text out: in the window's font, wrapped at
// blanks within the label's width, from its top. Needs a QGuiApplication on
// which installWindowFont() has been called.
TitleFit fitTitle(const QString &title);

// A title that the label would cut, with how much of it fits.
QStringList checkTitleFits(const BankFile &bank);

} // namespace Velt
