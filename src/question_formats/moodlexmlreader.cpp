// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/moodlexmlreader.h"

#include "question_formats/choicequestion.h"
#include "question_formats/moodlenames.h"
#include "question_formats/moodletypes.h"
#include "question_formats/textdecode.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <optional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A text of a question with its format and the files it carries.
struct XmlField
{
    QString text;
    std::optional<TextFormat> format;
    std::vector<EmbeddedFile> files;
};

struct XmlAnswer
{
    XmlField field;
    double fraction = 0;
    bool hasFeedback = false;
};

TextFormat formatNamed(QStringView name)
{
    if (name == u"moodle_auto_format")
        return TextFormat::MoodleAuto;
    if (name == u"plain_text")
        return TextFormat::Plain;
    if (name == u"markdown")
        return TextFormat::Markdown;
    // Moodle takes any other name, "wiki_like" among them, for HTML.
    return TextFormat::Html;
}

RichText richText(const XmlField &field, TextFormat byDefault)
{
    return { trimmedAsMoodle(field.text), field.format.value_or(byDefault) };
}

class MoodleXmlReader
{
public:
    explicit MoodleXmlReader(const QByteArray &bytes)
    {
        // From a device Qt takes the file a block at a time, and never holds
        // all of it decoded beside its bytes.
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_xml.setDevice(&m_buffer);
    }

    QuestionImport read()
    {
        if (nextStart()) {
            if (m_xml.name() == u"quiz")
                readQuiz();
            else
                refuse(u"Файлът е XML, но не е от Moodle: основният му елемент е <%1>, а трябва да е "
                       "<quiz>."_s.arg(m_xml.name()));
        }
        // Whatever follows the quiz must still be XML: a cut file is told
        // by its end.
        while (!m_xml.atEnd() && !m_xml.hasError())
            next();
        if (m_xml.hasError()) {
            QuestionImport failed;
            failed.fault = m_fault.isEmpty() ? xmlFault() : m_fault;
            return failed;
        }
        return std::move(m_import);
    }

private:
    QString xmlFault() const
    {
        if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            return u"Файлът свършва, преди XML данните в него да са затворени (ред %1): може би е "
                   "изтеглен или записан наполовина."_s.arg(m_xml.lineNumber());
        // Qt names a byte that is no UTF-8 as any other fault of form, and
        // where it decoded the block, not where the byte is; a file that
        // names no encoding of its own is to be UTF-8, as Moodle writes it.
        const QStringView declared = m_xml.documentEncoding();
        const bool utf8Meant = declared.isEmpty() || declared.compare(u"UTF-8", Qt::CaseInsensitive) == 0;
        if (utf8Meant && decodeText(m_buffer.data()).encoding != TextEncoding::Utf8)
            return u"Файлът не е в кодировка UTF-8, а Moodle XML се записва в UTF-8: запишете го отново в "
                   "UTF-8."_s;
        return u"Файлът не е правилен XML: грешка на ред %1, знак %2."_s.arg(m_xml.lineNumber())
            .arg(m_xml.columnNumber());
    }

    void refuse(const QString &fault)
    {
        m_fault = fault;
        m_xml.raiseError(fault);
    }

    // The next token, keeping the depth; a DTD or a deeper nesting than
    // kMaxXmlDepth stops the reading. False at the end or on an error.
    bool next()
    {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            refuse(u"Файлът съдържа декларация <!DOCTYPE> (ред %1). Файл от Moodle няма такава, а чрез нея "
                   "един файл може да се разрасне при четене до гигабайти, затова не се чете."_s.arg(
                       m_xml.lineNumber()));
        } else if (token == QXmlStreamReader::StartElement && ++m_depth > ImportLimits::kMaxXmlDepth) {
            refuse(u"Елементите на XML във файла са вложени на повече от %1 нива (ред %2, знак %3); файл "
                   "от Moodle има най-много пет."_s.arg(ImportLimits::kMaxXmlDepth)
                       .arg(m_xml.lineNumber())
                       .arg(m_xml.columnNumber()));
        } else if (token == QXmlStreamReader::EndElement) {
            --m_depth;
        }
        return !m_xml.atEnd() && !m_xml.hasError();
    }

    bool nextStart()
    {
        while (next()) {
            if (m_xml.isStartElement())
                return true;
        }
        return false;
    }

    // The next child of the element at `depth`; false once it has ended.
    bool nextChild(int depth)
    {
        while (next()) {
            if (m_xml.isStartElement() && m_depth == depth + 1)
                return true;
            if (m_xml.isEndElement() && m_depth < depth)
                return false;
        }
        return false;
    }

    void skip()
    {
        const int depth = m_depth;
        while (m_depth >= depth && next()) { }
    }

    // The text of the element the reader stands on, its children's with it.
    // An HTML text that Moodle would have put in CDATA may stand as elements
    // instead: with `tags`, they are written back as HTML tags.
    QString elementText(bool tags = true)
    {
        const int depth = m_depth;
        QString text;
        while (next()) {
            if (m_xml.isCharacters()) {
                text += m_xml.text();
            } else if (m_xml.isStartElement() && tags) {
                text += u'<' + m_xml.name().toString();
                for (const QXmlStreamAttribute &attribute : m_xml.attributes())
                    text += u' ' + attribute.name().toString() + u"=\""_s
                        + attribute.value().toString().toHtmlEscaped() + u'"';
                text += u'>';
            } else if (m_xml.isEndElement()) {
                if (m_depth < depth)
                    break;
                if (tags)
                    text += u"</"_s + m_xml.name().toString() + u'>';
            }
        }
        return text;
    }

    void readQuiz()
    {
        const int depth = m_depth;
        while (nextChild(depth)) {
            if (m_xml.name() == u"question")
                readQuestion();
            else
                skip();
        }
    }

    // The base64 text of a <file>, its blanks left out, kept only as far as
    // the largest picture needs.
    EmbeddedFile readFile()
    {
        EmbeddedFile file;
        const QXmlStreamAttributes attributes = m_xml.attributes();
        file.name = attributes.value(u"name"_s).toString();
        if (attributes.hasAttribute(u"path"_s))
            file.path = attributes.value(u"path"_s).toString();
        file.encoding = attributes.value(u"encoding"_s).toString();
        const qint64 kept = maxPictureBase64() + 4;
        const int depth = m_depth;
        while (next()) {
            if (m_xml.isEndElement() && m_depth < depth)
                break;
            if (!m_xml.isCharacters())
                continue;
            for (const QChar c : m_xml.text()) {
                if (c.isSpace())
                    continue;
                if (++file.base64Length <= kept)
                    file.base64 += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?';
            }
        }
        if (file.base64Length > kept)
            file.base64.clear();
        return file;
    }

    XmlField readField(bool keepFiles)
    {
        XmlField field;
        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (attributes.hasAttribute(u"format"_s))
            field.format = formatNamed(attributes.value(u"format"_s));
        const int depth = m_depth;
        bool hasText = false;
        while (nextChild(depth)) {
            if (m_xml.name() == u"text" && !hasText) {
                field.text = elementText();
                hasText = true;
            } else if (m_xml.name() == u"file" && keepFiles) {
                field.files.push_back(readFile());
            } else {
                skip();
            }
        }
        return field;
    }

    XmlAnswer readAnswer()
    {
        XmlAnswer answer;
        const QXmlStreamAttributes attributes = m_xml.attributes();
        answer.fraction = attributes.value(u"fraction"_s).toDouble();
        if (attributes.hasAttribute(u"format"_s))
            answer.field.format = formatNamed(attributes.value(u"format"_s));
        const int depth = m_depth;
        bool hasText = false;
        while (nextChild(depth)) {
            if (m_xml.name() == u"text" && !hasText) {
                answer.field.text = elementText();
                hasText = true;
            } else if (m_xml.name() == u"feedback") {
                answer.hasFeedback = !trimmedAsMoodle(readField(false).text).isEmpty();
            } else {
                skip();
            }
        }
        return answer;
    }

    void readCategory()
    {
        const int depth = m_depth;
        while (nextChild(depth)) {
            if (m_xml.name() != u"category") {
                skip();
                continue;
            }
            const QString title = categoryTitle(elementText(false).trimmed());
            if (!title.isEmpty())
                m_import.suggestedTitle = title;
        }
    }

    void readQuestion()
    {
        const QString type = m_xml.attributes().value(u"type"_s).toString();
        if (type == u"category") {
            readCategory();
            return;
        }
        if (importFull(m_import)) {
            skip();
            return;
        }
        ++m_place;
        const bool choice = type == u"multichoice";
        const int depth = m_depth;
        QString name;
        XmlField text;
        XmlField feedback;
        std::vector<XmlAnswer> answers;
        while (nextChild(depth)) {
            const QStringView element = m_xml.name();
            if (element == u"name")
                name = readField(false).text;
            else if (element == u"questiontext")
                text = readField(choice);
            else if (element == u"generalfeedback")
                feedback = readField(false);
            else if (element == u"answer" && choice)
                answers.push_back(readAnswer());
            else
                skip();
        }
        if (m_xml.hasError())
            return;
        const QString listed = listedName(trimmedAsMoodle(name), text.text, m_place);
        if (!choice) {
            m_import.skipped.push_back({ listed, otherTypeReason(type) });
            return;
        }
        ChoiceDraft draft;
        const TextFormat format = text.format.value_or(TextFormat::Html);
        draft.text = richText(text, TextFormat::Html);
        draft.generalFeedback = richText(feedback, format);
        draft.files = std::move(text.files);
        bool answerFeedback = false;
        for (const XmlAnswer &answer : answers) {
            draft.answers.push_back({ richText(answer.field, format), answer.fraction });
            answerFeedback = answerFeedback || answer.hasFeedback;
        }
        ChoiceTake take = takeChoice(draft);
        if (!take.question) {
            m_import.skipped.push_back({ listed, take.reason });
            return;
        }
        m_import.questions.push_back(std::move(*take.question));
        if (answerFeedback)
            m_import.leftOut.push_back({ listed, kAnswerFeedbackLeftOut });
    }

    QBuffer m_buffer;
    QXmlStreamReader m_xml;
    QuestionImport m_import;
    QString m_fault;
    int m_depth = 0;
    // The question's place in the file, categories aside (the first is 1).
    int m_place = 0;
};

} // namespace

QuestionImport readMoodleXml(const QByteArray &bytes)
{
    QuestionImport import = MoodleXmlReader(bytes).read();
    import.format = QuestionFormat::MoodleXml;
    return import;
}

} // namespace Velt
