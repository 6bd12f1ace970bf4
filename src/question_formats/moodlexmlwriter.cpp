// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/moodlexmlwriter.h"

#include "bank/banksettings.h"
#include "question_formats/htmltext.h"
#include "question_formats/moodlenames.h"

#include <QBuffer>
#include <QUrl>
#include <QXmlStreamWriter>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// XML 1.0 holds no other control character, not even written as a
// reference, nor half of a surrogate pair.
QString xmlSafe(QString text)
{
    // Walks UTF-16 code units; a valid high and low pair is stepped over as one by the ++i below,
    // so its low half is never judged lonely.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Tab, line feed and carriage return are the only characters below 0x20 that XML 1.0
        // allows.
        const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        const bool pairStart
            = QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        // A low surrogate met on its own, or a high one not followed by a low, is lonely.
        const bool lonely = QChar::isSurrogate(c) && !pairStart;
        if (control || c == 0xFFFE || c == 0xFFFF || lonely)
            text[i] = QChar::ReplacementCharacter;
        else if (pairStart)
            ++i;
    }
    return text;
}

// Writes one BankFile as a Moodle XML document into the caller's byte array; it is built, then
// write is called once.
class XmlWriter
{
public:
    // The buffer wraps `out`, so the bytes land in the caller's array, which must outlive the
    // writer.
    explicit XmlWriter(QByteArray &out)
        : m_buffer(&out)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_xml.setDevice(&m_buffer);
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    void write(const BankFile &bank)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(u"quiz"_s);
        // simplified() collapses inner runs of blanks and trims the ends; a blank title writes no
        // category question at all.
        const QString title = readSettings(bank.settings).title.simplified();
        if (!title.isEmpty())
            writeCategory(title);
        // exportedName gets the zero-based place and the total: the third of 29 questions is q =
        // 2, count 29.
        const int count = static_cast<int>(bank.questions.size());
        int q = 0;
        for (const BankQuestion &question : bank.questions)
            writeQuestion(question, exportedName(question, q++, count));
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    // A <text>: HTML in CDATA where it has markup, as Moodle writes it.
    void writeText(const QString &text, bool html = false)
    {
        // xmlSafe runs before the markup test, so a replaced character is never written.
        const QString safe = xmlSafe(text);
        m_xml.writeStartElement(u"text"_s);
        // Only HTML with <, & or > goes into CDATA; any other text, and every non-HTML text such
        // as a name "a<b", goes through writeCharacters, which escapes it.
        if (html && (safe.contains(u'<') || safe.contains(u'&') || safe.contains(u'>')))
            m_xml.writeCDATA(safe);
        else
            m_xml.writeCharacters(safe);
        m_xml.writeEndElement();
    }

    void writeHtmlField(const QString &element, const QString &html)
    {
        m_xml.writeStartElement(element);
        m_xml.writeAttribute(u"format"_s, u"html"_s);
        writeText(html, true);
        m_xml.writeEndElement();
    }

    void writeCategory(const QString &title)
    {
        m_xml.writeStartElement(u"question"_s);
        m_xml.writeAttribute(u"type"_s, u"category"_s);
        m_xml.writeStartElement(u"category"_s);
        // The category path is plain text, so it is never put in CDATA.
        writeText(categoryPath(title));
        m_xml.writeEndElement();
        writeHtmlField(u"info"_s, {});
        m_xml.writeEndElement();
    }

    void writeQuestionText(const BankQuestion &question)
    {
        // A figure is written only when both its name and its bytes are present; a name without
        // bytes gives the text alone, with no <img>.
        const bool figure = !question.figureFile.isEmpty() && !question.figureBytes.isEmpty();
        QString html = u"<p>"_s + textToHtml(question.text) + u"</p>"_s;
        if (figure)
            html += u"<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"%2\"></p>"_s.arg(
                QString::fromLatin1(QUrl::toPercentEncoding(question.figureFile)),
                htmlEscaped(question.figureText));
        m_xml.writeStartElement(u"questiontext"_s);
        m_xml.writeAttribute(u"format"_s, u"html"_s);
        writeText(html, true);
        if (figure) {
            m_xml.writeStartElement(u"file"_s);
            m_xml.writeAttribute(u"name"_s, xmlSafe(question.figureFile));
            m_xml.writeAttribute(u"path"_s, u"/"_s);
            m_xml.writeAttribute(u"encoding"_s, u"base64"_s);
            // Base64 is all ASCII, so it needs no xmlSafe; it is written as one unbroken run.
            m_xml.writeCharacters(QString::fromLatin1(question.figureBytes.toBase64()));
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void writeAnswer(const QString &answer, bool right)
    {
        m_xml.writeStartElement(u"answer"_s);
        m_xml.writeAttribute(u"fraction"_s, right ? u"100"_s : u"0"_s);
        m_xml.writeAttribute(u"format"_s, u"html"_s);
        writeText(textToHtml(answer), true);
        // An empty feedback per answer, which the reader trims to nothing and so notes nothing as
        // left out.
        writeHtmlField(u"feedback"_s, {});
        m_xml.writeEndElement();
    }

    void writeQuestion(const BankQuestion &question, const QString &name)
    {
        m_xml.writeStartElement(u"question"_s);
        m_xml.writeAttribute(u"type"_s, u"multichoice"_s);
        m_xml.writeStartElement(u"name"_s);
        writeText(name);
        m_xml.writeEndElement();
        writeQuestionText(question);
        const QString explanation = question.explanation.join(kBankLineBreak);
        writeHtmlField(u"generalfeedback"_s,
            explanation.isEmpty() ? QString() : u"<p>"_s + textToHtml(explanation) + u"</p>"_s);
        // Fixed settings: grade 1, a third off per wrong try, shown, one answer, shuffled,
        // lettered ABCD, no standard instruction.
        m_xml.writeTextElement(u"defaultgrade"_s, u"1.0000000"_s);
        m_xml.writeTextElement(u"penalty"_s, u"0.3333333"_s);
        m_xml.writeTextElement(u"hidden"_s, u"0"_s);
        m_xml.writeTextElement(u"idnumber"_s, {});
        m_xml.writeTextElement(u"single"_s, u"true"_s);
        m_xml.writeTextElement(u"shuffleanswers"_s, u"1"_s);
        m_xml.writeTextElement(u"answernumbering"_s, u"ABCD"_s);
        m_xml.writeTextElement(u"showstandardinstruction"_s, u"0"_s);
        for (const QString &feedback :
            { u"correctfeedback"_s, u"partiallycorrectfeedback"_s, u"incorrectfeedback"_s })
            writeHtmlField(feedback, {});
        // The first answer that is the key is the right one, as the editor
        // takes it.
        const qsizetype right = question.key ? question.answers.indexOf(*question.key) : -1;
        // indexOf compares whole strings, so only the first match gets 100 and a duplicate of it
        // 0; with no key, or a key matching no answer, right is -1 and every answer gets 0.
        for (qsizetype a = 0; a < question.answers.size(); ++a)
            writeAnswer(question.answers.at(a), a == right);
        m_xml.writeEndElement();
    }

    // Declared before m_xml, so it exists by the time the constructor body hands it to m_xml.
    QBuffer m_buffer;
    QXmlStreamWriter m_xml;
};

} // namespace

QByteArray writeMoodleXml(const BankFile &bank)
{
    QByteArray out;
    // The temporary writer fills `out` and ends the document before it is destroyed at the end of
    // the statement.
    XmlWriter(out).write(bank);
    return out;
}

} // namespace Velt
