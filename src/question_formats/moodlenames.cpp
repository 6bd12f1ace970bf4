// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/moodlenames.h"

#include "bank/messagequote.h"

#include <QRegularExpression>
#include <QStringList>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Enough of a text to find its question by in a list.
constexpr int kNameLength = 50;

// Collapses every run of whitespace to one space, so a text of any line breaks reads as one line.
// A text over kNameLength keeps 49 characters plus "…", never more than 50 in all: 60 characters
// give 49 and the ellipsis.
QString textStart(const QString &text)
{
    const QString words = text.simplified();
    return words.size() > kNameLength ? words.left(kNameLength - 1) + u'…' : words;
}

} // namespace

QString categoryPath(const QString &title)
{
    // Each "/" is doubled so that it stays part of the name: the title "A/B" gives
    // "$course$/top/A//B".
    return u"$course$/top/"_s + QString(title).replace(u'/', u"//"_s);
}

QString categoryTitle(const QString &path)
{
    // The path splits only at a lone "/", so a "//" stays inside its part and becomes "/" again
    // below.
    static const QRegularExpression separator(u"(?<!/)/(?!/)"_s);
    static const QRegularExpression context(u"^\\$[a-z]+\\$$"_s);
    QString title;
    const QStringList parts = path.split(separator);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = QString(parts.at(i)).replace(u"//"_s, u"/"_s).trimmed();
        // A part counts only if it is not empty and is not a "$…$" context. "top" is skipped only
        // as the first or second part, so a later category named "top" is kept. The last part that
        // counts wins: "$course$/top/A//B" gives "A/B".
        const bool named = !part.isEmpty() && !context.match(part).hasMatch() && !(i <= 1 && part == u"top");
        if (named)
            title = part;
    }
    return title;
}

QString exportedName(const BankQuestion &question, int q, int count)
{
    // The number is 1-based and zero-padded to the digits of `count`: q = 4 of 120 gives "005".
    const int width = static_cast<int>(QString::number(count).size());
    const QString number = u"%1"_s.arg(q + 1, width, 10, QChar(u'0'));
    const QString start = textStart(question.text);
    return start.isEmpty() ? number : number + u' ' + start;
}

QString listedName(const QString &name, const QString &text, int place)
{
    const QString given = name.simplified();
    if (!given.isEmpty())
        return quotedText(given);
    // The file's text may be HTML; its tags say nothing to the teacher.
    static const QRegularExpression tag(u"<[^>]*>"_s);
    // Drops anything from "<" to the next ">" before the text is simplified.
    const QString start = QString(text).remove(tag).simplified();
    return start.isEmpty() ? u"Въпрос №%1 във файла"_s.arg(place) : quotedText(start);
}

} // namespace Velt
