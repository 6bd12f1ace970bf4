// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/templatefill.h"

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// One row of the file-name table; its name field becomes the test's suffix through the lambda
// given to INSTANTIATE_TEST_SUITE_P.
struct FormatRow
{
    const char *name;
    // A path or a bare name. The rows show that the suffix of the written file decides the format,
    // so a template ending in ".in" counts as plain text even if ".desktop" comes before it.
    const char *fileName;
    TextFormat format;
};

class FormatOfFile : public ::testing::TestWithParam<FormatRow>
{
};

TEST_P(FormatOfFile, FollowsTheNameItIsWrittenTo)
{
    // Both fields are read from the row, and fromUtf8 keeps the non-ASCII characters of a name
    // intact.
    EXPECT_EQ(textFormatOf(QString::fromUtf8(GetParam().fileName)), GetParam().format);
}

// gtest takes each instance's name from the row's name, so every name in the table must be unique
// and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Rows, FormatOfFile,
    ::testing::Values(FormatRow { "MenuEntry", "build/src/velt-ugli.desktop", TextFormat::DesktopEntry },
        FormatRow { "Metainfo", "example.velt.velt_ugli.metainfo.xml", TextFormat::Xml },
        FormatRow { "PackageDescription", "package-description.txt", TextFormat::Plain },
        FormatRow { "TemplateIsNotTheOutput", "teacher.desktop.in", TextFormat::Plain }),
    [](const auto &info) { return std::string(info.param.name); });

// A title is the teacher's free text: whatever it holds, it must come back
// from the file as it was written, and never end the value or the element.
struct EscapeRow
{
    const char *name;
    TextFormat format;
    // The teacher's text before escaping.
    const char *value;
    // The exact text expected in the file, escapes included.
    const char *written;
};

class Escaped : public ::testing::TestWithParam<EscapeRow>
{
};

TEST_P(Escaped, ReadsBackAsTheValue)
{
    EXPECT_EQ(escapedFor(GetParam().format, QString::fromUtf8(GetParam().value)),
        QString::fromUtf8(GetParam().written));
}

// XML rows expect &, < and > and the ASCII double quote to become entities, while typographic
// quotes pass unchanged. Desktop-entry rows turn backslash, newline, tab and carriage return into
// backslash sequences and leave markup alone. Plain text is left exactly as given.
INSTANTIATE_TEST_SUITE_P(Rows, Escaped,
    ::testing::Values(
        EscapeRow { "XmlMarkup", TextFormat::Xml, "Ъгли & <триъгълници>", "Ъгли &amp; &lt;триъгълници&gt;" },
        EscapeRow { "XmlQuotes", TextFormat::Xml, "„Ъгли“ \"7\"", "„Ъгли“ &quot;7&quot;" },
        EscapeRow { "DesktopBackslash", TextFormat::DesktopEntry, "a\\b", "a\\\\b" },
        EscapeRow { "DesktopLineBreakAndTab", TextFormat::DesktopEntry, "a\nb\tc\r", "a\\nb\\tc\\r" },
        EscapeRow { "DesktopKeepsMarkup", TextFormat::DesktopEntry, "Ъгли & <7>", "Ъгли & <7>" },
        EscapeRow { "PlainKeepsEverything", TextFormat::Plain, "a\\b & <7>", "a\\b & <7>" }),
    [](const auto &info) { return std::string(info.param.name); });

struct FillRow
{
    const char *name;
    const char *text;
    const char *filled;
    // Placeholder names that fillTemplate could not fill, in order of first appearance and each
    // listed once.
    QStringList unknown;
};

class Filled : public ::testing::TestWithParam<FillRow>
{
};

TEST_P(Filled, PutsEachValueInItsPlace)
{
    // TITLE's own value holds @PROGRAM@, so the rows can check that an inserted value is not
    // searched again for placeholders.
    const QHash<QString, QString> values { { u"TITLE"_s, u"Ъгли & @PROGRAM@"_s },
        { u"PROGRAM"_s, u"velt-ugli"_s } };
    // Every row fills as XML, so the & inside TITLE must come out as &amp;.
    const FilledTemplate filled = fillTemplate(QString::fromUtf8(GetParam().text), values, TextFormat::Xml);
    EXPECT_EQ(filled.text, QString::fromUtf8(GetParam().filled));
    EXPECT_EQ(filled.unknown, GetParam().unknown);
}

// The first row shows that a single @ in an address is not read as a placeholder. The last row
// shows that an unknown name stays in the text as written and is reported once, even though it
// appears twice.
INSTANTIATE_TEST_SUITE_P(Rows, Filled,
    ::testing::Values(FillRow { "NoPlaceholder", "<p>velt@velt.example</p>", "<p>velt@velt.example</p>", {} },
        FillRow { "EveryPlaceholderEscaped", "<name>@TITLE@</name><binary>@PROGRAM@</binary>",
            "<name>Ъгли &amp; @PROGRAM@</name><binary>velt-ugli</binary>", {} },
        FillRow { "SamePlaceholderTwice", "@PROGRAM@.desktop @PROGRAM@", "velt-ugli.desktop velt-ugli", {} },
        FillRow { "UnknownKeptAndNamedOnce", "@TITEL@ @PROGRAM@ @TITEL@", "@TITEL@ velt-ugli @TITEL@",
            { u"TITEL"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
