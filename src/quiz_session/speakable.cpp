// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/speakable.h"

#include <QRegularExpression>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Signs at the end of a line that only close it.
constexpr QStringView kTerminators = u";,:";
constexpr QStringView kSentenceEnds = u".?!…";

QString counted(const QString &number, const QString &one, const QString &many)
{
    return number + QLatin1Char(' ') + (number == u"1" ? one : many);
}

// An angle in degrees, with minutes and seconds after it. The test's own
// answers mark minutes with «"» as often as with «′», so the first mark
// after the degrees is the minutes and a second one the seconds, whichever
// sign each is.
QString sayAngles(const QString &text)
{
    static const QRegularExpression angle(
        uR"((\d+(?:[.,]\d+)?)\s*°(?:\s*(\d+(?:[.,]\d+)?)\s*['′"″](?:\s*(\d+(?:[.,]\d+)?)\s*['′"″])?)?)"_s);
    QString said;
    qsizetype from = 0;
    for (auto match = angle.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        said += text.mid(from, found.capturedStart() - from);
        said += counted(found.captured(1), u"градус"_s, u"градуса"_s);
        if (found.hasCaptured(2))
            said += QLatin1Char(' ') + counted(found.captured(2), u"минута"_s, u"минути"_s);
        if (found.hasCaptured(3))
            said += QLatin1Char(' ') + counted(found.captured(3), u"секунда"_s, u"секунди"_s);
        from = found.capturedEnd();
    }
    return said + text.mid(from);
}

struct Rewrite
{
    QRegularExpression pattern;
    QString replacement;
};

// In this order: a spaced hyphen after a term is a minus before it can be
// taken for a dash, and degrees still stand as «°» when the minus looks for
// a number beside it. A hyphen after a term is a minus whatever follows
// («180° - ъгъл ABC»); a dash only between two terms, as the test's own
// sentences put a dash after a number too («= 90° – триъгълникът»).
const std::array<Rewrite, 9> &rewrites()
{
    static const std::array<Rewrite, 9> all { {
        { QRegularExpression(uR"((?<=[\p{N}°′'″")\p{Latin}])\s+[-−]\s+(?=\S))"_s), u" минус "_s },
        { QRegularExpression(uR"((?<=[\p{N}°′'″")\p{Latin}])\s+–\s+(?=[\p{N}(\p{Latin}]))"_s), u" минус "_s },
        { QRegularExpression(uR"(\s+[-–—]\s+)"_s), u", "_s },
        // «по-малък», «1-3»: said as the two words they join.
        { QRegularExpression(uR"((?<=[\p{L}\p{N}])-(?=[\p{L}\p{N}]))"_s), u" "_s },
        { QRegularExpression(uR"((?<=[\p{L}\p{N}°)])\s*\*\s*(?=[\p{L}\p{N}(]))"_s), u" по "_s },
        { QRegularExpression(uR"((?<=[\p{L}\p{N}°)])\s*/\s*(?=[\p{L}\p{N}(]))"_s), u" върху "_s },
        { QRegularExpression(uR"(\s*\|\|\s*)"_s), u" успоредна на "_s },
        // A colon that ends a clause is only a pause; one between two terms
        // is a sign of its own, division or a ratio, which only the reader
        // can tell apart, and is said by its name.
        { QRegularExpression(uR"(;|(?<=\S):(?=\s))"_s), u","_s },
        // Quotation marks, but not the «"» of minutes after a number.
        { QRegularExpression(uR"re([„“”«»]|(?<!\p{N})")re"_s), QString() },
    } };
    return all;
}

QString speakableLine(const QString &line)
{
    QString said = line.simplified();
    while (!said.isEmpty() && kTerminators.contains(said.back()))
        said = said.chopped(1).trimmed();
    for (const Rewrite &rewrite : rewrites())
        said.replace(rewrite.pattern, rewrite.replacement);
    return sayAngles(said).simplified();
}

} // namespace

QString speakable(const QString &shown)
{
    QStringList lines;
    for (const QString &line : shown.split(QLatin1Char('\n')))
        lines << speakableLine(line);
    return sentences(lines);
}

QString sentences(const QStringList &parts)
{
    QString said;
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (!said.isEmpty())
            said += QLatin1Char(' ');
        said += trimmed;
        if (!kSentenceEnds.contains(trimmed.back()))
            said += QLatin1Char('.');
    }
    return said;
}

} // namespace Velt
