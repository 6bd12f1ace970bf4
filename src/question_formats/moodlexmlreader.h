// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_formats/questionimport.h"

#include <QByteArray>

namespace Velt {

// Reads Moodle XML as Moodle exports it: <quiz> with a <question> each, the
// "category" ones naming where the questions that follow go. A file with a
// DTD is refused before anything of it is used, and so is one nested deeper
// than Moodle ever writes; an embedded picture past ImportLimits is never
// decoded.
QuestionImport readMoodleXml(const QByteArray &bytes);

} // namespace Velt
