// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_formats/htmltext.h"

#include <QString>

namespace Velt {

// Markdown as a pupil would read it in Moodle, as the bank's plain text:
// each paragraph (apart by a blank line), heading, list item and line of
// code a line of its own; a paragraph's lines run together unless one ends
// with two blanks or a "\"; headings, quotes, *emphasis*, **strong** and
// `code` without their marks; a [link](…) by its text, a ![picture](…)
// found; "\" before a sign writes the sign. Each character is read once:
// Qt's own reader takes time that grows with the square of a text's
// emphases or list items, which a hostile file would make minutes.
HtmlContent readMarkdown(const QString &markdown);

} // namespace Velt
