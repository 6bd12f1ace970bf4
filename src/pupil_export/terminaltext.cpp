// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/terminaltext.h"

#include "bank/textcharacters.h"

#include <QList>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

bool obeyedByATerminal(char32_t c)
{
    // Catches every C0 control except the line feed (so tab and carriage return are included),
    // DEL, the whole C1 range 0x80–0x9F, and whatever isBidiControl reports.
    return (c < 0x20 && c != U'\n') || (c >= 0x7F && c <= 0x9F) || isBidiControl(c);
}

} // namespace

QString terminalText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (!obeyedByATerminal(c)) {
            shown += QString::fromUcs4(&c, 1);
            continue;
        }
        const bool byte = c <= 0xFF;
        shown += (byte ? u"\\x"_s : u"\\u"_s)
            + QString::number(uint(c), 16).toUpper().rightJustified(byte ? 2 : 4, u'0');
    }
    return shown;
}

} // namespace Velt
