// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/textcharacters.h"

#include <QChar>

#include <algorithm>
#include <utility>

namespace Velt {

namespace {

// Letters, marks and symbols by category that still draw nothing: the
// default-ignorable ones (Hangul fillers, the grapheme joiner, variation
// selectors …) and the blank Braille pattern, which is used as a filler.
constexpr std::pair<char32_t, char32_t> kBlankGlyphs[] = {
    { 0x034F, 0x034F },
    { 0x115F, 0x1160 },
    { 0x17B4, 0x17B5 },
    { 0x180B, 0x180F },
    { 0x2800, 0x2800 },
    { 0x3164, 0x3164 },
    { 0xFE00, 0xFE0F },
    { 0xFFA0, 0xFFA0 },
    { 0xE0100, 0xE01EF },
};

constexpr std::pair<char32_t, char32_t> kBidiControls[] = {
    { 0x061C, 0x061C },
    { 0x200E, 0x200F },
    { 0x202A, 0x202E },
    { 0x2066, 0x2069 },
};

template<std::size_t N> bool isIn(const std::pair<char32_t, char32_t> (&ranges)[N], char32_t c)
{
    return std::any_of(std::begin(ranges), std::end(ranges),
        [c](const std::pair<char32_t, char32_t> &range) { return c >= range.first && c <= range.second; });
}

} // namespace

bool isVisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return !isIn(kBlankGlyphs, c);
    }
}

bool isBidiControl(char32_t c)
{
    return isIn(kBidiControls, c);
}

} // namespace Velt
