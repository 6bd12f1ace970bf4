// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/lookalike.h"

#include "bank/textcharacters.h"

#include <unicode/uspoof.h>

#include <algorithm>
#include <memory>

namespace Velt {

namespace {

using SpoofChecker = std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>;

// One checker serves every text: once made it is only read, which ICU allows
// from any thread. Null only where ICU has no data.
const USpoofChecker *spoofChecker()
{
    static const SpoofChecker checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        SpoofChecker made(uspoof_open(&status), uspoof_close);
        return U_SUCCESS(status) ? std::move(made) : SpoofChecker(nullptr, uspoof_close);
    }();
    return checker.get();
}

// ICU's data keeps the masculine ordinal „º“ (with „ᵒ“ and „⁰“) apart from
// the degree sign „°“ (with „˚“ and „∘“), though the window's serif draws
// both as the same small raised ring after a number: „90º“ for „90°“ is
// what a teacher's keyboard layout or a pasted text brings into a test of
// angles.
constexpr char16_t kOrdinalSkeleton = u'º';
constexpr char16_t kDegreeSkeleton = u'°';

// The text reduced to one representative of each set of characters that
// Unicode's confusables data (UTS #39) holds to look alike: „А“ and „A“ to
// „A“, „−“ and „–“ to „-“.
QString skeleton(const QString &text)
{
    const USpoofChecker *checker = spoofChecker();
    if (!checker || text.isEmpty())
        return text;
    const auto *source = reinterpret_cast<const UChar *>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    UErrorCode status = U_ZERO_ERROR;
    const int32_t needed = uspoof_getSkeleton(checker, 0, source, length, nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR)
        return text;
    QString result(needed, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    uspoof_getSkeleton(checker, 0, source, length, reinterpret_cast<UChar *>(result.data()), needed, &status);
    if (U_FAILURE(status))
        return text;
    return result.replace(kOrdinalSkeleton, kDegreeSkeleton);
}

} // namespace

QString shownForm(const QString &text)
{
    QList<uint> shown = text.toUcs4();
    shown.removeIf([](uint c) { return !isVisible(c) && !QChar::isSpace(c); });
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(shown.constData()), shown.size())
        .trimmed()
        .normalized(QString::NormalizationForm_C);
}

QString lookAlikeForm(const QString &text)
{
    return skeleton(shownForm(text));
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
