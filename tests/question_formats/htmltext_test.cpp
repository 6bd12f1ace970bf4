// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/htmltext.h"
#include "question_formats/markdowntext.h"

#include <gtest/gtest.h>

#include <string>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A text to read and the text expected from it. ReadMarkdown reuses this struct, with Markdown
// source in html.
struct HtmlCase
{
    const char *name;
    const char16_t *html;
    const char16_t *text;
};

class ReadHtml : public ::testing::TestWithParam<HtmlCase>
{
};

// Lines come back joined by "\r\n". Blanks, tabs and source newlines collapse to one blank, and
// blanks at line ends go, while &nbsp; keeps its places. A trailing <br> at a paragraph's end adds
// no empty line, but <br><br> inside the text keeps one.
TEST_P(ReadHtml, GivesTheTextAPupilReads)
{
    const HtmlContent content = readHtml(QString::fromUtf16(GetParam().html));
    // Compared as std::string so a failure prints both texts as UTF-8.
    EXPECT_EQ(content.text.toStdString(), QString::fromUtf16(GetParam().text).toStdString());
}

// As Moodle's editors write a text, and as a teacher's own HTML may be.
INSTANTIATE_TEST_SUITE_P(Rows, ReadHtml,
    ::testing::Values(
        HtmlCase { "Paragraphs", u"<p>Първи ред</p><p>Втори ред</p>", u"Първи ред\r\nВтори ред" },
        HtmlCase { "LineBreaks", u"Ред<br>ред<br />ред", u"Ред\r\nред\r\nред" },
        HtmlCase { "EmptyLineKept", u"a<br><br>b", u"a\r\n\r\nb" },
        HtmlCase { "MoodlesTrailingBreak", u"<p dir=\"ltr\" style=\"text-align: left;\">Колко е 2+2?<br></p>",
            u"Колко е 2+2?" },
        HtmlCase { "SourceLineBreaksAreBlanks", u"Един\nред  с\tинтервали", u"Един ред с интервали" },
        HtmlCase { "BlanksAtLineEndsGo", u"<p>  a  </p><p> b </p>", u"a\r\nb" },
        HtmlCase { "NamedAndNumberedEntities",
            u"a &lt; b &amp;&amp; &quot;c&quot; &#039;d&#039; &mdash; &#x41;&#8364;",
            u"a < b && \"c\" 'd' — A€" },
        HtmlCase { "NoBreakSpacesKeepTheirPlaces", u"&nbsp;a&nbsp;&nbsp;b&nbsp;", u" a  b " },
        HtmlCase { "LessThanThatOpensNoTag", u"BL < AL и 3 <= 4", u"BL < AL и 3 <= 4" },
        HtmlCase { "ScriptsAndStylesShowNothing",
            u"<style>p{color:red}</style><script>alert(1)</script>Текст", u"Текст" },
        HtmlCase { "Comments", u"a<!-- бележка -->b", u"ab" },
        HtmlCase { "ListItemsALineEach", u"<ul><li>едно</li><li>две</li></ul>", u"едно\r\nдве" },
        HtmlCase { "TableCellsALineEach", u"<table><tr><td>1</td><td>2</td></tr></table>", u"1\r\n2" },
        HtmlCase { "Formatting",
            u"<b>Удебелен</b>, <i>наклонен</i> и <span style=\"color:red\">цветен</span>",
            u"Удебелен, наклонен и цветен" },
        HtmlCase { "PictureLeavesNoTrace", u"<p>Виж <img src=\"@@PLUGINFILE@@/a.png\" alt=\"a\"> чертежа</p>",
            u"Виж чертежа" },
        HtmlCase { "Empty", u"", u"" }),
    [](const auto &info) { return std::string(info.param.name); });

// The images expected, in the order they appear, each as its source and its alt words.
struct ImagesCase
{
    const char *name;
    const char16_t *html;
    std::vector<std::pair<const char16_t *, const char16_t *>> images;
};

class FindImages : public ::testing::TestWithParam<ImagesCase>
{
};

// Sizes are asserted first, so the indexed loop never runs past either list.
TEST_P(FindImages, GivesEachSourceAndItsWords)
{
    const HtmlContent content = readHtml(QString::fromUtf16(GetParam().html));
    ASSERT_EQ(content.images.size(), GetParam().images.size());
    for (std::size_t i = 0; i < content.images.size(); ++i) {
        EXPECT_EQ(content.images.at(i).source.toStdString(),
            QString::fromUtf16(GetParam().images.at(i).first).toStdString());
        EXPECT_EQ(content.images.at(i).alt.toStdString(),
            QString::fromUtf16(GetParam().images.at(i).second).toStdString());
    }
}

// Attributes are found in any order, letter case or quoting, and a ">" inside a quoted alt does
// not end the tag. Entities in alt are decoded, with &nbsp; giving U+00A0, and doubled blanks
// there are kept, unlike in the text.
INSTANTIATE_TEST_SUITE_P(Rows, FindImages,
    ::testing::Values(
        ImagesCase { "AsMoodleWritesIt",
            u"<p><img src=\"@@PLUGINFILE@@/logo.jpg\" alt=\"Moodle logo\" width=\"48\" height=\"48\" "
            u"/></p>",
            { { u"@@PLUGINFILE@@/logo.jpg", u"Moodle logo" } } },
        ImagesCase { "QuotedOtherwiseAndInCapitals", u"<IMG ALT='ъгъл > 90°' SRC=a.png>",
            { { u"a.png", u"ъгъл > 90°" } } },
        ImagesCase { "EntitiesInWords", u"<img src=\"x.png\" alt=\"a &amp; b &lt; c &#1098; &nbsp;d\">",
            { { u"x.png", u"a & b < c ъ \u00a0d" } } },
        ImagesCase {
            "BlanksInWordsKept", u"<img alt=\"две  думи\" src=\"y.png\">", { { u"y.png", u"две  думи" } } },
        ImagesCase { "NoWords", u"<img src=\"z.png\">", { { u"z.png", u"" } } },
        ImagesCase { "Two", u"<img src=\"1.png\"><br><img src=\"2.png\" alt=\"втори\">",
            { { u"1.png", u"" }, { u"2.png", u"втори" } } },
        ImagesCase { "None", u"<p>Без картинка</p>", {} }),
    [](const auto &info) { return std::string(info.param.name); });

struct TextCase
{
    const char *name;
    const char16_t *text;
};

class TextToHtml : public ::testing::TestWithParam<TextCase>
{
};

// Whatever a text of the test holds comes back from its HTML.
TEST_P(TextToHtml, ReadsBackAsItWas)
{
    // textToHtml must escape markup and keep runs of blanks, blanks at the ends, empty lines and
    // lines of blanks. Only then does readHtml, which collapses and trims such blanks, give the
    // text back unchanged.
    const QString text = QString::fromUtf16(GetParam().text);
    // On failure the generated HTML is printed after the two texts.
    EXPECT_EQ(readHtml(textToHtml(text)).text.toStdString(), text.toStdString())
        << textToHtml(text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, TextToHtml,
    ::testing::Values(TextCase { "Plain", u"Колко е ъгъл ACB?" },
        TextCase { "Markup", u"<b>не</b> е таг & &amp; не е знак \"цитат\" 'апостроф'" },
        TextCase { "LessThan", u"BL < AL, AL > 0, a<b" }, TextCase { "BlanksAtTheEnds", u"  87;   " },
        TextCase { "DoubledBlanks", u"в  триъгълника   АВС" },
        TextCase { "LineBreaks", u"първи ред\r\nвтори ред" },
        TextCase { "EmptyLineInside", u"първи\r\n\r\nтрети" },
        TextCase { "BlanksAroundALineBreak", u"край  \r\n  начало" },
        TextCase { "LineOfBlanks", u"a\r\n   \r\nb" }, TextCase { "Empty", u"" }),
    [](const auto &info) { return std::string(info.param.name); });

class ReadMarkdown : public ::testing::TestWithParam<HtmlCase>
{
};

TEST_P(ReadMarkdown, GivesTheTextAPupilReads)
{
    // readMarkdown gives the same HtmlContent that readHtml does, so the rows check only its text.
    const HtmlContent content = readMarkdown(QString::fromUtf16(GetParam().html));
    EXPECT_EQ(content.text.toStdString(), QString::fromUtf16(GetParam().text).toStdString());
}

// Lines of one paragraph join with a blank, while two trailing blanks or a backslash make a hard
// break. List items keep their "- " and "1. " markers, unlike HTML lists. Code spans and fenced
// code stay as written, stars and blanks included. A star with blanks around it, or underscores
// inside a word, stay as text.
INSTANTIATE_TEST_SUITE_P(Rows, ReadMarkdown,
    ::testing::Values(HtmlCase { "Emphasis", u"Колко е **2+2** и *3*?", u"Колко е 2+2 и 3?" },
        HtmlCase { "UnderscoresInsideAWordStay", u"snake_case и __силно__ и _наклонено_",
            u"snake_case и силно и наклонено" },
        HtmlCase { "ALoneStarStays", u"ъгъл ACB = 3*36°; 2 * 3", u"ъгъл ACB = 3*36°; 2 * 3" },
        HtmlCase { "Escapes", u"\\*не\\* е наклонен \\# \\[", u"*не* е наклонен # [" },
        HtmlCase { "ParagraphsAreLinesTheirLinesRunTogether", u"Първи ред\nсъщият параграф\n\nВтори",
            u"Първи ред същият параграф\r\nВтори" },
        HtmlCase { "HardBreaks", u"ред  \nнов ред\\\nтрети", u"ред\r\nнов ред\r\nтрети" },
        HtmlCase { "HeadingsAndQuotes", u"# Заглавие #\n> цитат\n>> вложен", u"Заглавие\r\nцитат вложен" },
        HtmlCase { "UnderlinedHeading", u"Заглавие\n===\nтекст", u"Заглавие\r\nтекст" },
        HtmlCase { "ListItemsALineEach", u"- едно\n- две\n1. три", u"- едно\r\n- две\r\n1. три" },
        HtmlCase { "CodeAsWritten", u"`a*b*c` и **x**", u"a*b*c и x" },
        HtmlCase { "FencedCodeKeepsItsBlanks", u"Код:\n```\nx  = 1\n```", u"Код:\r\nx  = 1" },
        HtmlCase { "LinkByItsText", u"[сайтът](https://example.org) е тук", u"сайтът е тук" },
        HtmlCase { "PictureLeavesNoText", u"Виж ![ъгъл](a.png \"Ъгъл\")", u"Виж" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReadMarkdown, FindsThePictures)
{
    // The quoted title is not part of the alt; for the second picture only the source is checked.
    const HtmlContent content
        = readMarkdown(u"Виж ![прав ъгъл](@@PLUGINFILE@@/a.png \"заглавие\") и ![](b.png)"_s);
    ASSERT_EQ(content.images.size(), 2U);
    EXPECT_EQ(content.images.at(0).source.toStdString(), "@@PLUGINFILE@@/a.png");
    EXPECT_EQ(content.images.at(0).alt.toStdString(), "прав ъгъл");
    EXPECT_EQ(content.images.at(1).source.toStdString(), "b.png");
}

// A line break of any kind is one of the bank's.
TEST(TextToHtml, WritesEveryKindOfLineBreakAsTheBanksOwn)
{
    // \n, \r, U+2028 and U+2029 each come back as \r\n.
    EXPECT_EQ(readHtml(textToHtml(u"a\nb\rc\u2028d\u2029e"_s)).text.toStdString(), "a\r\nb\r\nc\r\nd\r\ne");
}

} // namespace

} // namespace Velt
