// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/markdowntext.h"

#include "question_formats/textlines.h"

#include <QHash>
#include <QStringList>

#include <utility>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

bool isAsciiPunctuation(QChar c)
{
    return c.unicode() < 128 && (c.isPunct() || c.isSymbol());
}

// What CommonMark counts as punctuation beside a run of "*" or "_".
bool isPunctuation(QChar c)
{
    return c.isPunct() || c.isSymbol();
}

QStringView leftTrimmed(QStringView text)
{
    while (!text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    return text;
}

// A piece of a paragraph: text, or a run of "*" or "_" that may open or
// close an emphasis.
struct Piece
{
    QString text;
    bool delimiter = false;
    bool canOpen = false;
    bool canClose = false;
    bool removed = false;
};

// The next place at or after a position where `sign` stands, each search
// going on from where the last one stopped, so that a paragraph is searched
// once however many "[" it has.
class ForwardSearch
{
public:
    ForwardSearch(QStringView text, QStringView sign)
        : m_text(text)
        , m_sign(sign)
    {
    }

    qsizetype from(qsizetype position)
    {
        if (m_found == -1 || (m_found >= position && m_searchedFrom <= position))
            return m_found >= position ? m_found : -1;
        m_searchedFrom = position;
        m_found = m_text.indexOf(m_sign, position);
        return m_found;
    }

private:
    QStringView m_text;
    QStringView m_sign;
    qsizetype m_searchedFrom = 0;
    qsizetype m_found = -2;
};

class InlineReader
{
public:
    InlineReader(QStringView text, std::vector<HtmlImage> &images)
        : m_text(text)
        , m_images(images)
        , m_linkMiddle(text, u"](")
        , m_linkEnd(text, u")")
    {
    }

    QString read()
    {
        qsizetype i = 0;
        qsizetype linkTail = -1;
        qsizetype linkTailEnd = -1;
        while (i < m_text.size()) {
            if (i == linkTail) {
                i = linkTailEnd;
                continue;
            }
            const QChar c = m_text.at(i);
            const QChar next = i + 1 < m_text.size() ? m_text.at(i + 1) : QChar();
            if (c == u'\\' && isAsciiPunctuation(next)) {
                literal(next);
                i += 2;
            } else if (c == u'`') {
                i = code(i);
            } else if (c == u'!' && next == u'[' && linkAt(i + 1).second >= 0) {
                const auto [middle, end] = linkAt(i + 1);
                const QStringView target = m_text.sliced(middle + 2, end - middle - 2).trimmed();
                m_images.push_back({ target.toString().section(u' ', 0, 0),
                    m_text.sliced(i + 2, middle - i - 2).toString() });
                i = end + 1;
            } else if (c == u'[' && linkAt(i).second >= 0) {
                std::tie(linkTail, linkTailEnd) = linkAt(i);
                ++linkTailEnd;
                ++i;
            } else if (c == u'*' || c == u'_') {
                i = delimiterRun(i);
            } else {
                literal(c);
                ++i;
            }
        }
        matchEmphases();
        QString text;
        for (const Piece &piece : m_pieces) {
            if (!piece.removed)
                text += piece.text;
        }
        return text;
    }

private:
    void literal(QChar c)
    {
        if (m_pieces.empty() || m_pieces.back().delimiter)
            m_pieces.push_back({});
        m_pieces.back().text += c;
    }

    // The "](" and ")" that end a link opened at `open`; -1 for none.
    std::pair<qsizetype, qsizetype> linkAt(qsizetype open)
    {
        const qsizetype middle = m_linkMiddle.from(open + 1);
        const qsizetype end = middle < 0 ? -1 : m_linkEnd.from(middle + 2);
        return { middle, end };
    }

    // A code span is shown as written, to its closing run of as many "`".
    qsizetype code(qsizetype start)
    {
        qsizetype end = start;
        while (end < m_text.size() && m_text.at(end) == u'`')
            ++end;
        const QString fence(end - start, u'`');
        const qsizetype close = m_text.indexOf(fence, end);
        if (close < 0) {
            for (const QChar c : fence)
                literal(c);
            return end;
        }
        for (const QChar c : m_text.sliced(end, close - end).trimmed())
            literal(c);
        return close + fence.size();
    }

    // CommonMark's flanking rules, and its stricter ones for "_" inside a
    // word ("snake_case" stays).
    qsizetype delimiterRun(qsizetype start)
    {
        const QChar sign = m_text.at(start);
        qsizetype end = start;
        while (end < m_text.size() && m_text.at(end) == sign)
            ++end;
        const QChar before = start > 0 ? m_text.at(start - 1) : QChar(u' ');
        const QChar after = end < m_text.size() ? m_text.at(end) : QChar(u' ');
        const bool left
            = !after.isSpace() && (!isPunctuation(after) || before.isSpace() || isPunctuation(before));
        const bool right
            = !before.isSpace() && (!isPunctuation(before) || after.isSpace() || isPunctuation(after));
        Piece run;
        run.text = m_text.sliced(start, end - start).toString();
        run.delimiter = true;
        run.canOpen = sign == u'*' ? left : left && (!right || isPunctuation(before));
        run.canClose = sign == u'*' ? right : right && (!left || isPunctuation(after));
        m_pieces.push_back(run);
        return end;
    }

    // A run closes the last open run of the same signs; both go. A run
    // left alone is text ("3*36°").
    void matchEmphases()
    {
        QHash<QString, std::vector<std::size_t>> open;
        for (std::size_t p = 0; p < m_pieces.size(); ++p) {
            Piece &piece = m_pieces.at(p);
            if (!piece.delimiter)
                continue;
            std::vector<std::size_t> &openers = open[piece.text];
            if (piece.canClose && !openers.empty()) {
                m_pieces.at(openers.back()).removed = true;
                openers.pop_back();
                piece.removed = true;
            } else if (piece.canOpen) {
                openers.push_back(p);
            }
        }
    }

    QStringView m_text;
    std::vector<HtmlImage> &m_images;
    ForwardSearch m_linkMiddle;
    ForwardSearch m_linkEnd;
    std::vector<Piece> m_pieces;
};

bool isFence(QStringView line)
{
    return line.startsWith(u"```") || line.startsWith(u"~~~");
}

// A line of one sign repeated: a heading's underline or a rule, which
// shows no text.
bool isRule(QStringView line)
{
    const QStringView signs = line.trimmed();
    if (signs.isEmpty() || !QStringView(u"=-*_").contains(signs.front()))
        return false;
    qsizetype count = 0;
    for (const QChar c : signs) {
        if (c == signs.front())
            ++count;
        else if (!c.isSpace())
            return false;
    }
    return signs.front() == u'=' || count >= 3;
}

// A list item's mark: "-", "*", "+", or a number with "." or ")", then a
// blank.
bool isListItem(QStringView line)
{
    if (line.size() >= 2 && QStringView(u"-*+").contains(line.front()) && line.at(1).isSpace())
        return true;
    qsizetype digits = 0;
    while (digits < line.size() && digits < 9 && line.at(digits).isDigit())
        ++digits;
    return digits > 0 && digits + 1 < line.size() && (line.at(digits) == u'.' || line.at(digits) == u')')
        && line.at(digits + 1).isSpace();
}

class MarkdownReader
{
public:
    HtmlContent read(const QString &markdown)
    {
        forEachLine(markdown, [this](QStringView line) { readLine(line); });
        endParagraph();
        while (!m_lines.isEmpty() && m_lines.first().isEmpty())
            m_lines.removeFirst();
        while (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();
        m_content.text = m_lines.join(kBankLineBreak);
        return std::move(m_content);
    }

private:
    void readLine(QStringView written)
    {
        if (m_inCode) {
            if (isFence(leftTrimmed(written)))
                m_inCode = false;
            else
                m_lines << written.toString();
            return;
        }
        QStringView line = leftTrimmed(written);
        while (line.startsWith(u'>'))
            line = leftTrimmed(line.sliced(1));
        if (line.isEmpty() || isRule(line) || isFence(line)) {
            endParagraph();
            m_inCode = isFence(line);
            return;
        }
        qsizetype level = 0;
        while (level < line.size() && level < 7 && line.at(level) == u'#')
            ++level;
        if (level >= 1 && level <= 6 && (level == line.size() || line.at(level).isSpace())) {
            endParagraph();
            QStringView heading = line.sliced(level).trimmed();
            while (heading.endsWith(u'#'))
                heading.chop(1);
            m_paragraph = heading.trimmed().toString();
            endParagraph();
            return;
        }
        if (isListItem(line))
            endParagraph();
        // Two blanks or a "\" at a line's end break the line; any other
        // line break of a paragraph is a blank.
        const bool hardBreak = line.endsWith(u"  ") || line.endsWith(u'\\');
        QStringView content = line;
        if (line.endsWith(u'\\'))
            content.chop(1);
        content = content.trimmed();
        if (!m_paragraph.isEmpty())
            m_paragraph += m_breakAfter ? u'\n' : u' ';
        m_paragraph += content;
        m_breakAfter = hardBreak;
    }

    void endParagraph()
    {
        if (!m_paragraph.isEmpty()) {
            // What stood beside a picture or a mark leaves no blank at a
            // line's end.
            for (const QString &line : InlineReader(m_paragraph, m_content.images).read().split(u'\n'))
                m_lines << line.trimmed();
        }
        m_paragraph.clear();
        m_breakAfter = false;
    }

    HtmlContent m_content;
    QStringList m_lines;
    QString m_paragraph;
    bool m_breakAfter = false;
    bool m_inCode = false;
};

} // namespace

HtmlContent readMarkdown(const QString &markdown)
{
    return MarkdownReader().read(markdown);
}

} // namespace Velt
