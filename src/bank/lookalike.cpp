// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/lookalike.h"

#include "bank/textcharacters.h"

#include <algorithm>

namespace Velt {

QString lookAlikeForm(const QString &text)
{
    QList<uint> shown = text.toUcs4();
    shown.removeIf([](uint c) { return !isVisible(c) && !QChar::isSpace(c); });
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(shown.constData()), shown.size())
        .trimmed()
        .normalized(QString::NormalizationForm_C);
}

TextDifference differenceOf(const QString &first, const QString &second)
{
    const QList<uint> a = first.toUcs4();
    const QList<uint> b = second.toUcs4();
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype prefix = 0;
    while (prefix < shorter && a.at(prefix) == b.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && a.at(a.size() - 1 - suffix) == b.at(b.size() - 1 - suffix))
        ++suffix;
    TextDifference difference;
    difference.position = prefix;
    difference.onlyFirst = a.mid(prefix, a.size() - prefix - suffix);
    difference.onlySecond = b.mid(prefix, b.size() - prefix - suffix);
    difference.sameEnd = suffix;
    return difference;
}

} // namespace Velt
