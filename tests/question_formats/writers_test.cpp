// SPDX-License-Identifier: GPL-3.0-or-later
#include "importfixture.h"
#include "question_formats/giftreader.h"
#include "question_formats/giftwriter.h"
#include "question_formats/moodlexmlreader.h"
#include "question_formats/moodlexmlwriter.h"
#include "support/bankfixture.h"

#include <QMap>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;
using ImportFixture::choice;

namespace {

// A <question> as Moodle's reader meets it: its type, the text of each of
// its elements by path ("questiontext/text"), the fractions of its answers
// and the attributes of its file.
struct WrittenQuestion
{
    // The type attribute; the category entry is parsed as a <question> too, so it gets its own
    // entry.
    QString type;
    // Character data under each element path below <question>, e.g. "questiontext/file" for the
    // base64 figure; text arriving in several chunks is concatenated.
    QMap<QString, QString> texts;
    // The fraction attribute of each <answer>, in document order.
    QStringList fractions;
    QXmlStreamAttributes file;
};

// Walks the XML keeping path as a stack of element names opened inside questions; <question>
// itself and anything before the first question are not pushed, so end tags with an empty path are
// ignored.
std::vector<WrittenQuestion> questionsOf(const QByteArray &xml, QString &fault)
{
    std::vector<WrittenQuestion> questions;
    QXmlStreamReader reader(xml);
    QStringList path;
    // Whitespace-only text between elements, and text before any question, is dropped.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"question")
                questions.push_back({ reader.attributes().value(u"type"_s).toString(), {}, {}, {} });
            else if (!questions.empty())
                path << reader.name().toString();
            if (reader.name() == u"answer")
                questions.back().fractions << reader.attributes().value(u"fraction"_s).toString();
            if (reader.name() == u"file")
                questions.back().file = reader.attributes();
        } else if (reader.isEndElement() && !path.isEmpty()) {
            path.removeLast();
        } else if (reader.isCharacters() && !questions.empty() && !reader.isWhitespace()) {
            // Every answer shares the path "answer/text", so their texts run together here; the
            // tests look at answers through fractions instead.
            questions.back().texts[path.join(u'/')] += reader.text();
        }
    }
    // errorString is empty only when parsing reached the end without error, which tells the caller
    // the bytes were well-formed XML.
    fault = reader.errorString();
    return questions;
}

// settings[3] is the title both writers turn into a category; an empty title is passed through as
// it is.
BankFile titled(const QString &title, const std::vector<BankQuestion> &questions)
{
    BankFile bank = Fixture::bank(0);
    bank.settings[3] = title;
    bank.questions = questions;
    return bank;
}

// The name has a space and Cyrillic and the description an ampersand, to check URL and HTML
// escaping; the bytes only start and end like a JPEG, as the writer just base64-encodes them.
BankQuestion withFigure()
{
    BankQuestion question
        = choice(u"Колко е ъгъл A?"_s, { u"30°"_s, u"60°"_s, u"90°"_s }, 1, { u"Първо."_s, u"Второ."_s });
    question.figureFile = u"чертеж 1.jpg"_s;
    question.figureBytes = QByteArray("\xff\xd8\xff\xe0 не е истински JPEG \xff\xd9");
    question.figureText = u"Ъгъл & лъч"_s;
    return question;
}

TEST(MoodleXmlWriter, WritesWhatMoodleReads)
{
    QString fault;
    const std::vector<WrittenQuestion> written
        = questionsOf(writeMoodleXml(titled(u"Ъгли / триъгълник"_s, { withFigure() })), fault);
    ASSERT_TRUE(fault.isEmpty()) << fault.toStdString();
    // A titled bank yields a category entry ahead of its one question.
    ASSERT_EQ(written.size(), 2U);
    EXPECT_EQ(written.at(0).type.toStdString(), "category");
    // The title's slash is doubled so it stays within one category name instead of splitting the
    // path under $course$/top.
    EXPECT_EQ(written.at(0).texts.value(u"category/text"_s).toStdString(), "$course$/top/Ъгли // триъгълник");

    const WrittenQuestion &question = written.at(1);
    EXPECT_EQ(question.type.toStdString(), "multichoice");
    // The name is the question's number, a space, then its text.
    EXPECT_EQ(question.texts.value(u"name/text"_s).toStdString(), "1 Колко е ъгъл A?");
    // The image src is the UTF-8 file name percent-encoded after @@PLUGINFILE@@/, with the space
    // as %20, and the alt text has & escaped as &amp; inside the HTML.
    EXPECT_EQ(question.texts.value(u"questiontext/text"_s).toStdString(),
        "<p>Колко е ъгъл A?</p><p><img src=\"@@PLUGINFILE@@/%D1%87%D0%B5%D1%80%D1%82%D0%B5%D0%B6%201.jpg\" "
        "alt=\"Ъгъл &amp; лъч\"></p>");
    EXPECT_EQ(question.file.value(u"name"_s).toString().toStdString(), "чертеж 1.jpg");
    EXPECT_EQ(question.file.value(u"path"_s).toString().toStdString(), "/");
    EXPECT_EQ(question.file.value(u"encoding"_s).toString().toStdString(), "base64");
    EXPECT_EQ(QByteArray::fromBase64(question.texts.value(u"questiontext/file"_s).toLatin1()),
        withFigure().figureBytes);
    // Explanation lines are joined with <br> inside one paragraph.
    EXPECT_EQ(question.texts.value(u"generalfeedback/text"_s).toStdString(), "<p>Първо.<br>Второ.</p>");
    EXPECT_EQ(question.texts.value(u"single"_s).toStdString(), "true");
    EXPECT_EQ(question.texts.value(u"shuffleanswers"_s).toStdString(), "1");
    EXPECT_EQ(question.texts.value(u"answernumbering"_s).toStdString(), "ABCD");
    // The right answer, index 1, gets fraction 100 and the others 0.
    EXPECT_EQ(question.fractions, QStringList({ u"0"_s, u"100"_s, u"0"_s }));
}

// A test without a title goes into whatever category the teacher picks in
// Moodle.
TEST(MoodleXmlWriter, NamesNoCategoryWithoutATitle)
{
    QString fault;
    const std::vector<WrittenQuestion> written
        = questionsOf(writeMoodleXml(titled({}, { withFigure() })), fault);
    // With no title only the question is written, without a category entry.
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(written.front().type.toStdString(), "multichoice");
}

// A control character or half a surrogate pair, which the test's own check
// refuses, would make the whole file no XML: each is written as U+FFFD.
TEST(MoodleXmlWriter, WritesOnlyWhatXmlMayHold)
{
    // U+0001 and U+001B are control characters XML 1.0 forbids and 0xD800 is a lone high
    // surrogate; each becomes one U+FFFD, so reading back gives one replacement per bad character.
    const BankQuestion question = choice(u"a\u0001b"_s + QChar(0xD800) + u"c"_s, { u"x\u001b"_s, u"y"_s }, 0);
    const QuestionImport import = readMoodleXml(writeMoodleXml(titled(u"Т"_s, { question })));
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    ASSERT_EQ(import.questions.size(), 1U) << ImportFixture::described(import);
    EXPECT_EQ(import.questions.front().text, u"a\ufffdb\ufffdc"_s);
    EXPECT_EQ(import.questions.front().answers.first(), u"x\ufffd"_s);
}

struct GiftLinesCase
{
    const char *name;
    BankQuestion question;
    std::vector<std::string> lines;
};

class GiftWriter : public ::testing::TestWithParam<GiftLinesCase>
{
};

// Each text as Moodle's GIFT reader takes it back.
TEST_P(GiftWriter, EscapesAsGiftRequires)
{
    // Decoded as UTF-8 and split on \n, a file ending "}\n\n" gives "}" and two empty strings,
    // which the expected lines end with.
    const QString gift = QString::fromUtf8(writeGift(titled(u"Ъгли/лъчи"_s, { GetParam().question })).bytes);
    QStringList lines = gift.split(u'\n');
    // The category line doubles the title's slash as the XML category does, and a blank line
    // follows it.
    std::vector<std::string> expected = { "$CATEGORY: $course$/top/Ъгли//лъчи", "" };
    expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
    expected.insert(expected.end(), { "}", "", "" });
    std::vector<std::string> written;
    for (const QString &line : lines)
        written.push_back(line.toStdString());
    EXPECT_EQ(written, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, GiftWriter,
    ::testing::Values(
        GiftLinesCase { "Plain", choice(u"Колко е 2+2?"_s, { u"3"_s, u"4"_s }, 1, { u"Две и две."_s }),
            { "::1 Колко е 2+2?::[plain]Колко е 2+2?{", "\t~3", "\t=4", "\t####Две и две." } },
        GiftLinesCase { "SignsEscaped", choice(u"1 + 1 = 2: {вярно} ~ # \\"_s, { u"a=b"_s, u"c"_s }, 0),
            { "::1 1 + 1 \\= 2\\: \\{вярно\\} \\~ \\# \\\\::[plain]1 + 1 \\= 2\\: \\{вярно\\} \\~ \\# \\\\{",
                "\t=a\\=b", "\t~c" } },
        GiftLinesCase { "LineBreaksAsEscapes",
            choice(u"ред 1\r\nред 2"_s, { u"a"_s, u"b"_s }, 0, { u"x"_s, u"y"_s }),
            { "::1 ред 1 ред 2::[plain]ред 1\\nред 2{", "\t=a", "\t~b", "\t####x\\ny" } },
        GiftLinesCase { "BlanksAtTheEndsInHtml", choice(u"Въпрос"_s, { u"87;   "_s, u"<88>"_s }, 0),
            { "::1 Въпрос::[plain]Въпрос{", "\t=[html]87;&nbsp;&nbsp;&nbsp;", "\t~<88>" } },
        GiftLinesCase { "TextInHtmlNamesItsAnswersPlain", choice(u" Въпрос"_s, { u"a"_s, u"b"_s }, 0),
            { "::1 Въпрос::[html]&nbsp;Въпрос{", "\t=[plain]a", "\t~[plain]b" } },
        GiftLinesCase { "WhatLooksLikeAFormatOrAShare", choice(u"[html]"_s, { u"%50%a"_s, u"b"_s }, 1),
            { "::1 [html]::[plain][html]{", "\t~[plain]%50%a", "\t=b" } },
        GiftLinesCase { "NoRightAnswer",
            [] {
                BankQuestion question = choice(u"Въпрос"_s, { u"a"_s, u"b"_s }, 0);
                // A key matching no answer leaves every answer written with ~.
                question.key = u"c"_s;
                return question;
            }(),
            { "::1 Въпрос::[plain]Въпрос{", "\t~a", "\t~b" } }),
    [](const auto &info) { return std::string(info.param.name); });

// GIFT carries no picture: the teacher hears of each figure left out.
TEST(GiftWriter, ListsTheFiguresItLeavesOut)
{
    // Figure with description, no figure, figure without description: notes are numbered by
    // position, so the middle question gives none and the third note does not mention a
    // description.
    BankQuestion wordless = withFigure();
    wordless.figureText.clear();
    const GiftExport gift
        = writeGift(titled(u"Т"_s, { withFigure(), choice(u"Без"_s, { u"a"_s, u"b"_s }, 0), wordless }));
    EXPECT_EQ(gift.leftOut,
        QStringList(
            { u"Въпрос №1: чертежът „чертеж 1.jpg“ и описанието му не влизат в GIFT, който не носи картинки."_s,
                u"Въпрос №3: чертежът „чертеж 1.jpg“ не влиза в GIFT, който не носи картинки."_s }));
    // The figure's name appears nowhere in the GIFT bytes, and all three questions still read
    // back.
    EXPECT_FALSE(gift.bytes.contains("чертеж 1.jpg"));
    EXPECT_EQ(readGift(gift.bytes).questions.size(), 3U);
}

} // namespace

} // namespace Velt
