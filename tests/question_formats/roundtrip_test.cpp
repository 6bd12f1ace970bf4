// SPDX-License-Identifier: GPL-3.0-or-later
#include "importfixture.h"
#include "question_formats/giftreader.h"
#include "question_formats/giftwriter.h"
#include "question_formats/moodlexmlreader.h"
#include "question_formats/moodlexmlwriter.h"
#include "support/bankfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Reads the shipped folder; EXPECT_TRUE does not stop the test on read faults, so a fault is
// printed and the comparisons below still run on whatever file came back.
BankFile shippedTest()
{
    const BankFileRead read = readBankFolder(Fixture::shippedFolder());
    EXPECT_TRUE(read.faults.isEmpty()) << read.faults.join(u'\n').toStdString();
    return read.file;
}

// Clears file name, bytes and text of each figure, since GIFT carries none of them; the vector is
// taken by value, so the caller's questions stay as they were.
std::vector<BankQuestion> withoutFigures(std::vector<BankQuestion> questions)
{
    for (BankQuestion &question : questions) {
        question.figureFile.clear();
        question.figureBytes.clear();
        question.figureText.clear();
    }
    return questions;
}

// The shipped test has figures on most questions, answers with blanks at
// their ends and doubled blanks inside, quotes, "<", ":" and "=": all of it
// must come back.
TEST(ShippedTest, ComesBackWholeThroughMoodleXml)
{
    const BankFile shipped = shippedTest();
    // Writes the shipped bank to Moodle XML and reads those bytes straight back, so a loss in
    // either the writer or the reader shows up as an inequality with the shipped questions.
    const QuestionImport import = readMoodleXml(writeMoodleXml(shipped));
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    EXPECT_TRUE(import.skipped.empty()) << ImportFixture::described(import);
    EXPECT_TRUE(import.leftOut.empty()) << ImportFixture::described(import);
    EXPECT_EQ(import.questions, shipped.questions);
    // settings.at(3) holds the test's title, which the writer puts into the category and the
    // reader offers back as suggestedTitle.
    EXPECT_EQ(import.suggestedTitle.toStdString(), shipped.settings.at(3).toStdString());
}

TEST(ShippedTest, ComesBackThroughGiftAllButItsFigures)
{
    const BankFile shipped = shippedTest();
    const GiftExport gift = writeGift(shipped);
    const QuestionImport import = readGift(gift.bytes);
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    EXPECT_TRUE(import.skipped.empty()) << ImportFixture::described(import);
    // Everything but the figures must survive GIFT, so the expected questions are the shipped ones
    // with their figures cleared.
    EXPECT_EQ(import.questions, withoutFigures(shipped.questions));
    EXPECT_EQ(import.suggestedTitle.toStdString(), shipped.settings.at(3).toStdString());
    // One leftOut note is expected per question with a non-empty figure file name, e.g. five
    // figured questions give five notes; the first note names question 1 and its file.
    qsizetype figures = 0;
    for (const BankQuestion &question : shipped.questions)
        figures += question.figureFile.isEmpty() ? 0 : 1;
    ASSERT_EQ(gift.leftOut.size(), figures);
    EXPECT_EQ(gift.leftOut.first().toStdString(),
        "Въпрос №1: чертежът „figure01.jpg“ и описанието му не влизат в GIFT, който не носи картинки.");
}

// name becomes the test's suffix through the lambda at the end of the instantiation; question is
// the one written and read back.
struct TextsCase
{
    const char *name;
    BankQuestion question;
};

class TextsOfATest : public ::testing::TestWithParam<TextsCase>
{
};

// Appends the single question to the bank Fixture::bank(0) builds, so each row is tested on its
// own.
BankFile oneQuestion(const BankQuestion &question)
{
    BankFile bank = Fixture::bank(0);
    bank.questions.push_back(question);
    return bank;
}

// Whatever a teacher may write, GIFT's and HTML's own signs among it, comes
// back from both formats.
TEST_P(TextsOfATest, ComeBackThroughMoodleXml)
{
    // Moodle XML keeps figures, so the read question must equal the written one field for field.
    const QuestionImport import = readMoodleXml(writeMoodleXml(oneQuestion(GetParam().question)));
    EXPECT_TRUE(import.skipped.empty()) << ImportFixture::described(import);
    EXPECT_EQ(import.questions, std::vector<BankQuestion> { GetParam().question });
}

TEST_P(TextsOfATest, ComeBackThroughGift)
{
    const GiftExport gift = writeGift(oneQuestion(GetParam().question));
    const QuestionImport import = readGift(gift.bytes);
    // The GIFT bytes are printed on failure so the faulty escaping can be seen.
    EXPECT_TRUE(import.skipped.empty()) << ImportFixture::described(import) << "\n"
                                        << gift.bytes.toStdString();
    EXPECT_EQ(import.questions, withoutFigures({ GetParam().question })) << gift.bytes.toStdString();
}

using ImportFixture::choice;

// Rows gather what either format gives meaning to: GIFT's = ~ # { } : and backslash, HTML tags,
// entities and a CDATA end, CRLF breaks, an empty explanation line between two others, leading,
// trailing and doubled blanks, text that looks like a [html] marker, a %50% share, a $CATEGORY
// line or a // comment, Cyrillic, and five answers with the right one at index 4 and no
// explanation.
INSTANTIATE_TEST_SUITE_P(Rows, TextsOfATest,
    ::testing::Values(TextsCase { "GiftsSigns",
                          choice(u"1 + 1 = 2: {вярно} ~ # \\ \\n ::"_s, { u"=a"_s, u"~b"_s, u"#c"_s }, 1,
                              { u"####"_s, u"{}"_s }) },
        TextsCase { "HtmlsSigns",
            choice(u"<b>не</b> &amp; &lt; ]]> \"'"_s, { u"<br>"_s, u"a & b"_s }, 0, { u"<p>"_s }) },
        TextsCase { "LineBreaks",
            choice(u"първи ред\r\nвтори ред"_s, { u"a"_s, u"b"_s }, 0, { u"a"_s, u""_s, u"b"_s }) },
        TextsCase { "BlanksAtTheEndsAndDoubled",
            choice(u"  отстъп и  два интервала "_s, { u" a"_s, u"b  "_s, u"c"_s }, 2,
                { u"  отстъп"_s, u"край  "_s }) },
        TextsCase { "WhatLooksLikeAFormatOrAShare",
            choice(u"[html] не е формат"_s, { u"%50%a"_s, u"[plain]b"_s }, 0) },
        TextsCase { "WhatLooksLikeACommentOrACategory",
            choice(u"$CATEGORY: x\r\n// не е бележка"_s, { u"// a"_s, u"b"_s }, 1) },
        TextsCase { "Cyrillic", choice(u"Ъгъл АВС = 90°; „кавички“ — тире…"_s, { u"ъ"_s, u"Ѝ"_s }, 1) },
        TextsCase { "NoExplanation", choice(u"Въпрос"_s, { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s }, 4) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
