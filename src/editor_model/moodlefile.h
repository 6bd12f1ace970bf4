// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "question_formats/questionimport.h"

#include <QString>
#include <QStringList>

namespace Velt {

// What came of writing a test for Moodle.
struct MoodleFileWritten
{
    // Why nothing was written, for the teacher; empty when the file was.
    QString fault;
    // What the format had no place for (GIFT carries no figure).
    QStringList leftOut;
    // Where it was written, said as the teacher reads it.
    QString done;
};

// The test as Moodle XML (figures embedded, worked solutions as general
// feedback) or as GIFT, written to `out` as a file the teacher chose: the
// window's export and the command line's write through this one place, so
// that they write and word it alike. `format` is MoodleXml or Gift.
MoodleFileWritten writeMoodleFile(const BankFile &bank, QuestionFormat format, const QString &out);

} // namespace Velt
