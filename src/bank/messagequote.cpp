// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/messagequote.h"

#include "bank/textcharacters.h"

#include <QStringList>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Counts characters, not UTF-16 units, so that a cut never splits one.
QString quoted(const QString &text, qsizetype shown)
{
    const QList<uint> characters = text.toUcs4();
    QString inside;
    for (qsizetype i = 0; i < characters.size() && i < shown; ++i) {
        const char32_t c = characters.at(i);
        if (showsAsItself(c))
            inside += QString::fromUcs4(&c, 1);
        else
            inside += u'<' + codePointName(c) + u'>';
    }
    if (characters.size() > shown)
        inside += u'…';
    return u'„' + inside + u'“';
}

} // namespace

bool showsAsItself(char32_t c)
{
    return isVisible(c) || QChar::category(c) == QChar::Separator_Space;
}

QString codePointName(char32_t c)
{
    return u"U+%1"_s.arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
}

QString codePointNames(std::span<const uint> characters)
{
    QStringList names;
    for (const uint c : characters.first(std::min<std::size_t>(characters.size(), MessageQuote::kListed)))
        names << codePointName(c);
    if (characters.size() > MessageQuote::kListed)
        names << u"…"_s;
    return names.join(u' ');
}

QString quotedText(const QString &text)
{
    return quoted(text, MessageQuote::kTextShown);
}

QString quotedName(const QString &name)
{
    return quoted(name, MessageQuote::kNameShown);
}

} // namespace Velt
