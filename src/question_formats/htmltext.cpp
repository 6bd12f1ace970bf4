// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/htmltext.h"

#include "question_formats/htmlentities.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;

const QString kBankLineBreak = u"\r\n"_s;

namespace {

// Elements a browser sets apart as blocks: each starts and ends a line. A
// table's cells and a list's items are lines of their own, as Qt's editors
// show them.
const QStringList kBlocks = { u"address"_s, u"article"_s, u"aside"_s, u"blockquote"_s, u"caption"_s,
    u"center"_s, u"dd"_s, u"details"_s, u"div"_s, u"dl"_s, u"dt"_s, u"fieldset"_s, u"figcaption"_s,
    u"figure"_s, u"footer"_s, u"form"_s, u"h1"_s, u"h2"_s, u"h3"_s, u"h4"_s, u"h5"_s, u"h6"_s, u"header"_s,
    u"hr"_s, u"legend"_s, u"li"_s, u"main"_s, u"nav"_s, u"ol"_s, u"p"_s, u"pre"_s, u"section"_s, u"summary"_s,
    u"table"_s, u"tbody"_s, u"td"_s, u"tfoot"_s, u"th"_s, u"thead"_s, u"tr"_s, u"ul"_s };

// Elements whose content a browser does not show.
const QStringList kHidden = { u"head"_s, u"script"_s, u"style"_s, u"template"_s, u"title"_s };

// One attribute of a tag: its name and its value, quoted either way or bare.
const QRegularExpression &attribute()
{
    static const QRegularExpression pair(
        uR"re(([^\s"'>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?)re"_s);
    return pair;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isHtmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

void appendCodePoint(QString &text, char32_t c)
{
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        text += QChar(QChar::ReplacementCharacter);
    else
        text += QString::fromUcs4(&c, 1);
}

// The end of the character reference at `start` ("&amp;", "&#1098;",
// "&#x44A;") and what it stands for; -1 where it is none, and the "&" is
// itself.
qsizetype reference(QStringView html, qsizetype start, QString &decoded)
{
    constexpr qsizetype kLongestName = 32;
    const qsizetype semicolon
        = html.sliced(start, std::min(html.size() - start, kLongestName + 3)).indexOf(u';');
    if (semicolon < 2)
        return -1;
    const QStringView body = html.sliced(start + 1, semicolon - 1);
    if (body.startsWith(u'#')) {
        const bool hex = body.size() > 1 && (body.at(1) == u'x' || body.at(1) == u'X');
        bool ok = false;
        const uint c = body.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        if (!ok)
            return -1;
        appendCodePoint(decoded, c);
        return start + semicolon + 1;
    }
    const std::optional<char32_t> named = namedEntity(body);
    if (!named)
        return -1;
    appendCodePoint(decoded, *named);
    return start + semicolon + 1;
}

// Text with its character references decoded.
QString decoded(QStringView html)
{
    QString text;
    text.reserve(html.size());
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype ampersand = html.indexOf(u'&', i);
        const qsizetype end = ampersand < 0 ? html.size() : ampersand;
        text += html.sliced(i, end - i);
        if (ampersand < 0)
            break;
        const qsizetype after = reference(html, ampersand, text);
        if (after < 0) {
            text += u'&';
            i = ampersand + 1;
        } else {
            i = after;
        }
    }
    return text;
}

// The end of the tag that starts at `start`, past its ">": a quoted value
// may hold a ">". -1 for a tag that never ends, which is no tag to a
// browser.
qsizetype tagEnd(QStringView html, qsizetype start)
{
    QChar quote;
    for (qsizetype i = start + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return -1;
}

HtmlImage imageOf(QStringView tag)
{
    HtmlImage image;
    // Past "<img", short of ">".
    const QString attributes = tag.sliced(4, tag.size() - 5).toString();
    QRegularExpressionMatchIterator pairs = attribute().globalMatch(attributes);
    while (pairs.hasNext()) {
        const QRegularExpressionMatch pair = pairs.next();
        const QString name = pair.captured(1).toLower();
        QString value;
        for (int group = 2; group <= 4; ++group) {
            if (pair.hasCaptured(group))
                value = pair.captured(group);
        }
        if (name == u"src")
            image.source = decoded(value).trimmed();
        else if (name == u"alt")
            image.alt = decoded(value);
    }
    return image;
}

// Where each picture's tag stands in `html`.
struct TagSpan
{
    qsizetype start;
    qsizetype end;
};

std::vector<TagSpan> imageTags(QStringView html)
{
    std::vector<TagSpan> tags;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = html.indexOf(u"<img", from, Qt::CaseInsensitive);
        if (start < 0)
            return tags;
        const qsizetype afterName = start + 4;
        if (afterName < html.size() && !isHtmlBlank(html.at(afterName)) && html.at(afterName) != u'>'
            && html.at(afterName) != u'/') {
            from = afterName;
            continue;
        }
        const qsizetype end = tagEnd(html, start);
        if (end < 0)
            return tags;
        tags.push_back({ start, end });
        from = end;
    }
}

// Reads HTML in one pass, each character once: Qt's own reader takes time
// that grows with the square of a list's items or of the nesting, which a
// hostile file would make minutes.
class HtmlReader
{
public:
    HtmlContent read(QStringView html)
    {
        qsizetype i = 0;
        while (i < html.size()) {
            const qsizetype open = html.indexOf(u'<', i);
            const qsizetype textEnd = open < 0 ? html.size() : open;
            text(decoded(html.sliced(i, textEnd - i)));
            if (open < 0)
                break;
            i = markup(html, open);
        }
        m_lines << m_line;
        while (!m_lines.isEmpty() && m_lines.first().isEmpty())
            m_lines.removeFirst();
        while (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();
        m_content.text = m_lines.join(kBankLineBreak).replace(QChar::Nbsp, u' ');
        return std::move(m_content);
    }

private:
    // Where what starts with the "<" at `open` ends: a tag, a comment, a
    // declaration, or a "<" that opens none of them and is text ("BL < AL").
    qsizetype markup(QStringView html, qsizetype open)
    {
        const QChar next = open + 1 < html.size() ? html.at(open + 1) : QChar();
        if (html.sliced(open).startsWith(u"<!--")) {
            const qsizetype close = html.indexOf(u"-->", open + 4);
            return close < 0 ? html.size() : close + 3;
        }
        const bool closing = next == u'/';
        const QChar nameStart = closing && open + 2 < html.size() ? html.at(open + 2) : next;
        if (!isAsciiLetter(nameStart) && next != u'!' && next != u'?') {
            text(u"<"_s);
            return open + 1;
        }
        const qsizetype end = tagEnd(html, open);
        if (end < 0)
            return html.size();
        if (!isAsciiLetter(nameStart))
            return end;
        qsizetype nameEnd = open + (closing ? 2 : 1);
        while (nameEnd < end && (isAsciiLetter(html.at(nameEnd)) || html.at(nameEnd).isDigit()))
            ++nameEnd;
        const QString name
            = html.sliced(open + (closing ? 2 : 1), nameEnd - open - (closing ? 2 : 1)).toString().toLower();
        if (!closing && kHidden.contains(name)) {
            const qsizetype close = html.indexOf(QString(u"</"_s + name), end, Qt::CaseInsensitive);
            const qsizetype after = close < 0 ? -1 : tagEnd(html, close);
            return after < 0 ? html.size() : after;
        }
        element(name, closing, html.sliced(open, end - open));
        return end;
    }

    void element(const QString &name, bool closing, QStringView tag)
    {
        // "</br>" is what a <br/> written as XML elements gives back.
        if (name == u"br") {
            if (!closing)
                lineBreak();
        } else if (name == u"img" && !closing) {
            m_content.images.push_back(imageOf(tag));
        } else if (kBlocks.contains(name)) {
            m_blockEnded = true;
            m_blank = false;
            if (name == u"pre")
                m_preformatted = closing ? std::max(0, m_preformatted - 1) : m_preformatted + 1;
        }
    }

    // A run of blanks is one, and none at a line's start or end; in <pre>
    // every blank stays and a line break is one.
    void text(const QString &decodedText)
    {
        for (const QChar c : decodedText) {
            if (m_preformatted > 0 && (c == u'\n' || c == u'\r')) {
                if (c == u'\n')
                    lineBreak();
                continue;
            }
            if (m_preformatted == 0 && isHtmlBlank(c)) {
                m_blank = true;
                continue;
            }
            if (m_blockEnded && !m_line.isEmpty())
                newLine();
            m_blockEnded = false;
            if (m_blank && !m_line.isEmpty())
                m_line += u' ';
            m_blank = false;
            m_line += c;
        }
    }

    void lineBreak()
    {
        if (m_blockEnded && !m_line.isEmpty())
            newLine();
        m_blockEnded = false;
        newLine();
    }

    void newLine()
    {
        m_lines << m_line;
        m_line.clear();
        m_blank = false;
    }

    HtmlContent m_content;
    QStringList m_lines;
    QString m_line;
    bool m_blank = false;
    bool m_blockEnded = false;
    int m_preformatted = 0;
};

QStringList textLines(const QString &text)
{
    static const QRegularExpression lineBreak(u"\r\n|[\n\r\u2028\u2029]"_s);
    return text.split(lineBreak);
}

// Blanks at a line's ends, and each after the first of a run, would be lost
// to HTML: they are written as no-break spaces.
QString lineToHtml(const QString &line)
{
    QString html;
    qsizetype i = 0;
    while (i < line.size()) {
        const bool blank = line.at(i) == u' ';
        qsizetype end = i;
        while (end < line.size() && (line.at(end) == u' ') == blank)
            ++end;
        if (blank) {
            const bool atEdge = i == 0 || end == line.size();
            html += atEdge ? u"&nbsp;"_s : u" "_s;
            html += u"&nbsp;"_s.repeated(end - i - 1);
        } else {
            html += line.mid(i, end - i).toHtmlEscaped();
        }
        i = end;
    }
    return html;
}

} // namespace

HtmlContent readHtml(const QString &html)
{
    return HtmlReader().read(html);
}

QString withoutImages(const QString &html)
{
    QString text;
    qsizetype done = 0;
    for (const TagSpan &tag : imageTags(html)) {
        text += QStringView(html).sliced(done, tag.start - done);
        done = tag.end;
    }
    return done == 0 ? html : text + QStringView(html).sliced(done);
}

QString textToHtml(const QString &text)
{
    QStringList lines = textLines(text);
    for (QString &line : lines)
        line = lineToHtml(line);
    return lines.join(u"<br>"_s);
}

QString htmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString withBankLineBreaks(const QString &text)
{
    return textLines(text).join(kBankLineBreak);
}

} // namespace Velt
