// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"

#include <QByteArray>
#include <QStringList>

namespace Velt {

struct GiftExport
{
    // The test in GIFT, UTF-8.
    QByteArray bytes;
    // What GIFT could not carry, question by question, in Bulgarian, for
    // the teacher to hear before the file goes to Moodle: the figures.
    QStringList leftOut;
};

// The test's questions as GIFT, as Moodle writes it: a "$CATEGORY:" named
// after the test's title, then each question as ::name::, its text, and its
// answers a line each, "=" the right one, "~" the others, "####" before the
// explanation; ~ = # { } : and "\" written after a "\", a line break as
// "\n". A text is "[plain]", as a test's texts are; only one with blanks at
// its start or end, which GIFT would trim, is "[html]" with the blanks as
// no-break spaces. readGift gives the same questions back, but for their
// figures.
GiftExport writeGift(const BankFile &bank);

} // namespace Velt
