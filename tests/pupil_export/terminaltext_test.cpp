// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/terminaltext.h"

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

struct TerminalRow
{
    const char *name;
    QString text;
    // The expected output: each character a terminal would act on is replaced by an escape of its
    // code, and everything else is kept as given.
    QString shown;
};

class TerminalText : public ::testing::TestWithParam<TerminalRow>
{
};

TEST_P(TerminalText, WritesWhatATerminalWouldObeyAsItsNumber)
{
    // Both sides are converted to std::string so that a failure prints readable text rather than
    // QString internals.
    EXPECT_EQ(terminalText(GetParam().text).toStdString(), GetParam().shown.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Texts, TerminalText,
    ::testing::Values(TerminalRow { "CyrillicPathAsItIs", u"/home/учител/Ъгли 7а/bank.json"_s,
                          u"/home/учител/Ъгли 7а/bank.json"_s },
        TerminalRow { "LinesStayLines", u"ред 1\nред 2\n"_s, u"ред 1\nред 2\n"_s },
        // Clears the screen and writes in red.
        TerminalRow { "Escape", u"a\x1b[2J\x1b[31mb"_s, u"a\\x1B[2J\\x1B[31mb"_s },
        TerminalRow { "CarriageReturnAndBackspace", u"ok\rгрешка\b"_s, u"ok\\x0Dгрешка\\x08"_s },
        TerminalRow { "TabAndBell", u"\t\a"_s, u"\\x09\\x07"_s },
        TerminalRow { "NulAndUnitSeparator", QString(QChar(0)) + QChar(0x1F), u"\\x00\\x1F"_s },
        TerminalRow { "Delete", u"x\x7f"_s, u"x\\x7F"_s },
        // The control sequence introducer of 8-bit terminals, and the last
        // C1 control; the first character after them shows.
        TerminalRow { "C1Controls", QString(QChar(0x9B)) + QChar(0x80) + QChar(0x9F) + QChar(0xA0),
            u"\\x9B\\x80\\x9F"_s + QChar(0xA0) },
        // „txt.exe“ shown as „exe.txt“.
        TerminalRow { "RightToLeftOverride", u"a\u202Etxt.exe"_s, u"a\\u202Etxt.exe"_s },
        TerminalRow { "EveryOtherBidiControl", u"\u061C\u200E\u200F\u202A\u2066\u2069"_s,
            u"\\u061C\\u200E\\u200F\\u202A\\u2066\\u2069"_s },
        TerminalRow { "BeyondTheBasicPlane", u"𝛼😀"_s, u"𝛼😀"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
