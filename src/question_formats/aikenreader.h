// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_formats/questionimport.h"

#include <QByteArray>
#include <QString>

namespace Velt {

// Reads Aiken as Moodle reads it (docs.moodle.org "Aiken format"): a
// question's text, then its answers a line each, "A) " or "A. " before
// them, then "ANSWER: B"; blank lines between questions do not matter. A
// question's text may also run over several lines before its answers, as a
// test's question may; Moodle itself takes only the last of them. A
// question without its ANSWER line is listed. UTF-8 or Windows-1251 (see
// decodeText).
QuestionImport readAiken(const QByteArray &bytes);

// The same for a text already decoded.
QuestionImport readAikenText(const QString &text);

} // namespace Velt
