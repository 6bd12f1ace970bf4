// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_formats/questionimport.h"

#include <QByteArray>
#include <QString>

namespace Velt {

// Reads GIFT as Moodle reads it (docs.moodle.org "GIFT format"): questions
// apart by blank lines, "//" comment lines, "::title::", the answers in
// { }, "=" the right one and "~" the others, "~%50%" a share of the marks,
// "#" an answer's feedback and "####" the general one, a "[html]",
// "[moodle]", "[plain]" or "[markdown]" format before a text, "\" before
// any of ~ = # { } : to write it as itself and "\n" for a line break, and
// "$CATEGORY:" lines. A question whose braces do not pair is listed, not
// guessed at. UTF-8 or Windows-1251 (see decodeText).
QuestionImport readGift(const QByteArray &bytes);

// The same for a text already decoded.
QuestionImport readGiftText(const QString &text);

} // namespace Velt
