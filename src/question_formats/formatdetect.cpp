// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/formatdetect.h"

#include <QByteArrayView>
#include <QFileInfo>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Files a teacher may pick by mistake, by their first bytes, with what to
// do instead where there is something to do.
struct Signature
{
    QByteArrayView start;
    const char16_t *what;
    const char16_t *advice;
};

constexpr Signature kSignatures[] = {
    { "\x89PNG\r\n\x1a\n", u"картинка PNG", u"" },
    { "\xff\xd8\xff", u"картинка JPEG", u"" },
    { "GIF8", u"картинка GIF", u"" },
    { "%PDF-", u"документ PDF", u"" },
    { "PK\x03\x04", u"архив ZIP (такъв е и документът на Word .docx)",
        u" Запишете въпросите от Word като „Обикновен текст“ (.txt) в GIFT или Aiken." },
    { "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", u"документ на Word или Excel (.doc, .xls)",
        u" Запишете въпросите от Word като „Обикновен текст“ (.txt) в GIFT или Aiken." },
    { "{\\rtf", u"документ RTF", u" Запишете го като „Обикновен текст“ (.txt) в GIFT или Aiken." },
};

const QString kFormats = u"Moodle XML, GIFT или Aiken"_s;

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xef\xbb\xbf") ? bytes.sliced(3) : bytes;
}

bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// A byte that no text of a teacher's holds, in UTF-8 or in Windows-1251.
bool isBinary(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && !isAsciiBlank(c);
}

QByteArrayView trimmed(QByteArrayView line)
{
    while (!line.isEmpty() && isAsciiBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isAsciiBlank(line.back()))
        line.chop(1);
    return line;
}

bool isChoice(QByteArrayView line)
{
    return line.size() >= 2 && line.at(0) >= 'A' && line.at(0) <= 'Z'
        && (line.at(1) == ')' || line.at(1) == '.');
}

bool hasOpeningBrace(QByteArrayView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == '{' && (i == 0 || line.at(i - 1) != '\\'))
            return true;
    }
    return false;
}

// What the lines of a text show of GIFT and of Aiken. The marks of both are
// ASCII, the same bytes in UTF-8 and in Windows-1251.
struct TextMarks
{
    bool gift = false;
    bool aikenAnswer = false;
    int choices = 0;
};

TextMarks marksOf(QByteArrayView text)
{
    TextMarks marks;
    bool afterChoice = false;
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        const QByteArrayView line = trimmed(end < 0 ? text : text.first(end));
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
        if (line.isEmpty() || line.startsWith("//"))
            continue;
        if (line.startsWith("::") || line.startsWith("$CATEGORY:") || hasOpeningBrace(line))
            marks.gift = true;
        if (line.startsWith("ANSWER:") && afterChoice)
            marks.aikenAnswer = true;
        afterChoice = isChoice(line);
        marks.choices += afterChoice ? 1 : 0;
    }
    return marks;
}

QString binaryFault(QByteArrayView bytes)
{
    for (const Signature &signature : kSignatures) {
        if (bytes.startsWith(signature.start))
            return u"Файлът е %1, а не въпроси във формат %2.%3"_s.arg(
                QString::fromUtf16(signature.what), kFormats, QString::fromUtf16(signature.advice));
    }
    return u"Файлът съдържа двоични данни, а не текст: не е във формат %1."_s.arg(kFormats);
}

} // namespace

FormatGuess detectQuestionFormat(const QByteArray &bytes, const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return { std::nullopt,
            u"Файлът е записан в кодировка UTF-16. Запишете го отново в UTF-8 (в Notepad: „Запиши като“, "
            "„Кодиране: UTF-8“)."_s };
    const QByteArrayView text = withoutByteOrderMark(bytes);
    const QByteArrayView content = trimmed(text);
    if (content.isEmpty())
        return { std::nullopt, u"Файлът е празен."_s };
    if (content.startsWith("<?xml") || content.startsWith("<quiz") || content.startsWith("<!"))
        return { QuestionFormat::MoodleXml, {} };
    // A signature that reads as text (RTF) is told before the bytes are.
    const bool binary = std::any_of(text.begin(), text.end(), isBinary);
    if (binary || content.startsWith("{\\rtf"))
        return { std::nullopt, binaryFault(bytes) };
    const TextMarks marks = marksOf(text);
    // Any other tag first is XML too, unless GIFT's marks make it a GIFT
    // question that begins in HTML.
    if (content.front() == '<' && (!marks.gift || extension == u"xml"))
        return { QuestionFormat::MoodleXml, {} };
    if (extension == u"xml")
        return { std::nullopt,
            u"Файлът е с разширение .xml, но не е XML: Moodle XML започва с „<?xml“ или „<quiz>“."_s };
    const bool named = extension == u"gift";
    if (marks.aikenAnswer && (!marks.gift || !named))
        return { QuestionFormat::Aiken, {} };
    if (marks.gift || named)
        return { QuestionFormat::Gift, {} };
    if (marks.choices >= 2)
        return { QuestionFormat::Aiken, {} };
    return { std::nullopt,
        u"Файлът не е във формат %1: в него няма нито отговори в { } като в GIFT, нито отговори "
        "„A)“ с ред „ANSWER:“ като в Aiken."_s.arg(kFormats) };
}

} // namespace Velt
