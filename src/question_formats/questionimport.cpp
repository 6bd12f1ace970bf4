// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/questionimport.h"

#include "bank/boundedread.h"
#include "bank/messagequote.h"
#include "question_formats/aikenreader.h"
#include "question_formats/formatdetect.h"
#include "question_formats/giftreader.h"
#include "question_formats/moodlexmlreader.h"

#include <QFile>
#include <QFileInfo>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A result with only its fault set: fileRead() is false and every list is empty.
QuestionImport failed(const QString &fault)
{
    QuestionImport import;
    import.fault = fault;
    return import;
}

QString oversizeFault()
{
    return u"Файлът е по-голям от %1 MB, а толкова голям файл не е файл с въпроси."_s.arg(
        ImportLimits::kMaxFileMegabytes);
}

} // namespace

QuestionImport readQuestionBytes(const QByteArray &bytes, const QString &fileName)
{
    // The size is checked before detection, so an oversized array is never scanned.
    if (bytes.size() > ImportLimits::kMaxFileBytes)
        return failed(oversizeFault());
    const FormatGuess guess = detectQuestionFormat(bytes, fileName);
    // With no format found, detection's own message is passed on unchanged.
    if (!guess.format)
        return failed(guess.fault);
    switch (*guess.format) {
    case QuestionFormat::Gift:
        return readGift(bytes);
    case QuestionFormat::Aiken:
        return readAiken(bytes);
    // MoodleXml leaves the switch and is read by the call after it.
    case QuestionFormat::MoodleXml:
        break;
    }
    return readMoodleXml(bytes);
}

// A pipe or a device would never end, and a huge file would be read whole
// before it could be refused: both are told by what the file system says.
QuestionImport readQuestionFile(const QString &path)
{
    // The checks run in order (exists, regular file, size, opens), each with its own message, and
    // none reads a byte before the file is known to be a small regular file.
    const QFileInfo info(path);
    if (!info.exists())
        return failed(u"Файлът %1 не съществува."_s.arg(quotedName(path)));
    if (!info.isFile())
        return failed(u"%1 не е обикновен файл: въпросите се четат само от файл, не от папка, устройство "
                      "или канал."_s.arg(quotedName(path)));
    if (info.size() > ImportLimits::kMaxFileBytes)
        return failed(oversizeFault());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(u"Файлът %1 не може да се отвори за четене."_s.arg(quotedName(path)));
    // What was read is measured again against the cap, since the file may have changed after its
    // size was taken.
    const QByteArray bytes = readBounded(file, info.size(), ImportLimits::kMaxFileBytes);
    if (bytes.size() > ImportLimits::kMaxFileBytes)
        return failed(oversizeFault());
    // The path stands as the file name; detection uses only its extension.
    return readQuestionBytes(bytes, path);
}

} // namespace Velt
