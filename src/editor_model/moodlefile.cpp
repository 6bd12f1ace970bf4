// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/moodlefile.h"

#include "bank/outputfile.h"
#include "question_formats/giftwriter.h"
#include "question_formats/moodlexmlwriter.h"

namespace Velt {

using namespace Qt::StringLiterals;

MoodleFileWritten writeMoodleFile(const BankFile &bank, QuestionFormat format, const QString &out)
{
    MoodleFileWritten written;
    QByteArray bytes;
    // Only the GIFT writer reports what it left out. Any other format is written as Moodle XML, so
    // leftOut stays empty for it.
    if (format == QuestionFormat::Gift) {
        GiftExport exported = writeGift(bank);
        written.leftOut = exported.leftOut;
        bytes = exported.bytes;
    } else {
        bytes = writeMoodleXml(bank);
    }
    // Exactly one of fault and done is set: fault when writeOutputFile gives a reason, and done
    // otherwise.
    if (const QString why = writeOutputFile(out, bytes, OutputMode::UserFile); !why.isEmpty())
        written.fault = u"Файлът за Moodle не може да се запише в „%1“: %2"_s.arg(out, why);
    else
        written.done = u"Тестът за Moodle е записан в „%1“."_s.arg(out);
    return written;
}

} // namespace Velt
