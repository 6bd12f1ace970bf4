// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/messagequote.h"

#include "bank/textcharacters.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A kind of character as it stands alone, after a number ("два интервала")
// and for more than one ("интервали").
struct CharacterName
{
    QString one;
    QString counted;
    QString many;
};

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// The window draws a mark on the letter before it, so that „и“ with a
// separate breve looks like „й“: such a mark is named, not quoted.
bool showsQuoted(char32_t c)
{
    return isVisible(c) && !isMark(c);
}

// The characters a teacher pastes without seeing them have names of their
// own; the rare rest are named by what they do to the text.
CharacterName nameOf(char32_t c)
{
    if (isBidiControl(c))
        return { u"знак за посока на писането"_s, u"знака за посока на писането"_s,
            u"знаци за посока на писането"_s };
    switch (c) {
    case U' ':
        return { u"интервал"_s, u"интервала"_s, u"интервали"_s };
    case 0x00A0:
    case 0x2007:
    case 0x202F:
        return { u"неразделящ интервал"_s, u"неразделящи интервала"_s, u"неразделящи интервали"_s };
    case 0x200B:
        return { u"невидим интервал"_s, u"невидими интервала"_s, u"невидими интервали"_s };
    case U'\t':
        return { u"знак за табулация"_s, u"знака за табулация"_s, u"знаци за табулация"_s };
    case U'\n':
    case U'\r':
    case 0x2028:
    case 0x2029:
        return { u"знак за нов ред"_s, u"знака за нов ред"_s, u"знаци за нов ред"_s };
    case 0x00AD:
        return { u"невидим знак за пренасяне"_s, u"невидими знака за пренасяне"_s,
            u"невидими знаци за пренасяне"_s };
    case 0x2800:
        return { u"празен брайлов знак"_s, u"празни брайлови знака"_s, u"празни брайлови знаци"_s };
    case 0x115F:
    case 0x1160:
    case 0x3164:
    case 0xFFA0:
        return { u"празен корейски знак"_s, u"празни корейски знака"_s, u"празни корейски знаци"_s };
    default:
        break;
    }
    if (isMark(c) && isVisible(c))
        return { u"отделен знак върху буквата"_s, u"отделни знака върху буквата"_s,
            u"отделни знаци върху буквата"_s };
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
        return { u"особен интервал"_s, u"особени интервала"_s, u"особени интервали"_s };
    case QChar::Other_Control:
        return { u"управляващ знак"_s, u"управляващи знака"_s, u"управляващи знаци"_s };
    case QChar::Other_PrivateUse:
        return { u"знак без общоприет вид"_s, u"знака без общоприет вид"_s, u"знаци без общоприет вид"_s };
    case QChar::Other_NotAssigned:
        return { u"несъществуващ знак"_s, u"несъществуващи знака"_s, u"несъществуващи знаци"_s };
    default:
        return { u"невидим знак"_s, u"невидими знака"_s, u"невидими знаци"_s };
    }
}

// A character that draws something, by what it is rather than how it looks,
// alone and for more than one: what tells apart two that look alike.
struct KindName
{
    QString one;
    QString many;
};

KindName letterKind(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Latin:
        return { u"латинска буква"_s, u"латински букви"_s };
    case QChar::Script_Cyrillic:
        return { u"кирилска буква"_s, u"кирилски букви"_s };
    case QChar::Script_Greek:
        return { u"гръцка буква"_s, u"гръцки букви"_s };
    default:
        return { u"буква от друга азбука"_s, u"букви от друга азбука"_s };
    }
}

// The signs a test of angles and numbers holds by their names from school;
// letters by their alphabet, digits by whether they are the usual ones.
KindName kindOf(char32_t c)
{
    switch (c) {
    case U'°':
        return { u"знак за градус"_s, u"знаци за градус"_s };
    case U'º':
        return { u"знак за пореден номер"_s, u"знаци за пореден номер"_s };
    case U'-':
        return { u"дефис"_s, u"дефиси"_s };
    case 0x2010:
    case 0x2011:
        return { u"типографски дефис"_s, u"типографски дефиси"_s };
    case 0x2212:
        return { u"знак минус"_s, u"знаци минус"_s };
    case 0x2013:
        return { u"средно тире"_s, u"средни тирета"_s };
    case 0x2014:
        return { u"дълго тире"_s, u"дълги тирета"_s };
    case U'×':
        return { u"знак за умножение"_s, u"знаци за умножение"_s };
    default:
        break;
    }
    if (QChar::isLetter(c))
        return letterKind(c);
    if (QChar::isDigit(c))
        return c <= U'9' ? KindName { u"цифра"_s, u"цифри"_s }
                         : KindName { u"цифра от друга писменост"_s, u"цифри от друга писменост"_s };
    return { u"знак"_s, u"знаци"_s };
}

QString countedName(const CharacterName &name, qsizetype count)
{
    if (count == 1)
        return name.one;
    return (count == 2 ? u"два"_s : QString::number(count)) + u' ' + name.counted;
}

// "а, б и в".
QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.first(items.size() - 1).join(u", "_s) + u" и "_s + items.back();
}

QString fromCharacters(std::span<const uint> characters)
{
    return QString::fromUcs4(
        reinterpret_cast<const char32_t *>(characters.data()), static_cast<qsizetype>(characters.size()));
}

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
            inside += u'<' + nameOf(c).one + u'>';
    }
    if (characters.size() > shown)
        inside += u'…';
    return u'„' + inside + u'“';
}

// Characters in their order: those that show quoted in runs, each run
// named by its kind too when `namingKinds`, and the rest by their names.
QString sequence(std::span<const uint> characters, bool namingKinds)
{
    QStringList items;
    std::size_t i = 0;
    while (i < characters.size() && items.size() <= MessageQuote::kListed) {
        std::size_t end = i + 1;
        if (showsQuoted(characters[i])) {
            const KindName kind = kindOf(characters[i]);
            while (end < characters.size() && showsQuoted(characters[end])
                && (!namingKinds || kindOf(characters[end]).one == kind.one))
                ++end;
            const QString run = quotedText(fromCharacters(characters.subspan(i, end - i)));
            items << (namingKinds ? (end - i == 1 ? kind.one : kind.many) + u' ' + run : run);
        } else {
            const CharacterName name = nameOf(characters[i]);
            while (end < characters.size()
                && (characters[end] == characters[i]
                    || (!showsQuoted(characters[end]) && nameOf(characters[end]).one == name.one)))
                ++end;
            items << countedName(name, static_cast<qsizetype>(end - i));
        }
        i = end;
    }
    if (items.size() > MessageQuote::kListed)
        return items.first(MessageQuote::kListed).join(u", "_s) + u", …"_s;
    return listed(items);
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

QString characterSequence(std::span<const uint> characters)
{
    return sequence(characters, false);
}

QString namedCharacterSequence(std::span<const uint> characters)
{
    return sequence(characters, true);
}

QString characterKinds(std::span<const uint> characters)
{
    // Counted by character first: a text may hold millions of them.
    QList<uint> distinct;
    QHash<uint, qsizetype> counts;
    for (const uint c : characters) {
        if (counts[c]++ == 0)
            distinct << c;
    }
    struct Kind
    {
        CharacterName name;
        qsizetype count = 0;
    };
    QList<Kind> kinds;
    for (const uint c : distinct) {
        const CharacterName name = nameOf(c);
        const auto kind = std::find_if(
            kinds.begin(), kinds.end(), [&name](const Kind &k) { return k.name.one == name.one; });
        if (kind == kinds.end())
            kinds.append({ name, counts.value(c) });
        else
            kind->count += counts.value(c);
    }
    QStringList items;
    for (const Kind &kind : kinds)
        items << (kind.count == 1 ? kind.name.one : kind.name.many);
    return listed(items);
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
