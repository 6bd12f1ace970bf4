// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/banklimits.h"
#include "importfixture.h"
#include "question_formats/giftreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;
using ImportFixture::choice;

namespace {

struct GiftCase
{
    const char *name;
    // The GIFT source for one case.
    QString gift;
    // The expected questions in file order. A fourth argument to choice, where given, holds the
    // expected explanation lines.
    std::vector<BankQuestion> questions;
};

class GiftFeature : public ::testing::TestWithParam<GiftCase>
{
};

TEST_P(GiftFeature, ReadsTheQuestionsAsMoodleDoes)
{
    // Reads from text, bypassing file and encoding detection.
    const QuestionImport import = readGiftText(GetParam().gift);
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    // A feature row must produce no skipped question; described() prints the import on failure.
    EXPECT_TRUE(import.skipped.empty()) << ImportFixture::described(import);
    EXPECT_EQ(import.questions, GetParam().questions);
}

// The answers of the "2+2" rows, with the right one at index 1.
const QStringList kTwoThreeFour = { u"3"_s, u"4"_s, u"5"_s };

// Comment lines and ::title:: are dropped. Escapes of ~ = # { } : and backslash are resolved,
// while a backslash before any other character stays. Text after #### becomes the explanation,
// split on \n, and an answer's own #feedback is cut off. [html], [moodle] and [markdown] lose
// their markup, but [plain] keeps everything. An answer without its own format takes the
// question's. Line breaks become CRLF, an answer block in mid-sentence leaves five underscores,
// %100% and %0% act like = and ~, and a blank answer is ignored.
INSTANTIATE_TEST_SUITE_P(Rows, GiftFeature,
    ::testing::Values(GiftCase { "RightAndWrong", u"Колко е 2+2?{~3 =4 ~5}"_s,
                          { choice(u"Колко е 2+2?"_s, kTwoThreeFour, 1) } },
        GiftCase { "AnswersOnLinesOfTheirOwn", u"Колко е 2+2? {\n\t~3\n\t=4\n\t~5\n}\n"_s,
            { choice(u"Колко е 2+2?"_s, kTwoThreeFour, 1) } },
        GiftCase { "CommentLines", u"// Събиране\nКолко е 2+2?{\n// правилният е 4\n~3 =4 ~5}"_s,
            { choice(u"Колко е 2+2?"_s, kTwoThreeFour, 1) } },
        GiftCase { "Title", u"::Събиране::Колко е 2+2?{~3 =4 ~5}"_s,
            { choice(u"Колко е 2+2?"_s, kTwoThreeFour, 1) } },
        GiftCase { "Escapes", u"Знаците \\~ \\= \\# \\{ \\} \\: и \\\\{=\\~ е тилда \\# ~\\{\\} са скоби}"_s,
            { choice(u"Знаците ~ = # { } : и \\"_s, { u"~ е тилда #"_s, u"{} са скоби"_s }, 0) } },
        GiftCase { "BackslashBeforeAnythingElseStays", u"Път C\\:\\\\temp и \\d{=a ~b}"_s,
            { choice(u"Път C:\\temp и \\d"_s, { u"a"_s, u"b"_s }, 0) } },
        GiftCase { "GeneralFeedbackIsTheExplanation",
            u"Колко е 2+2?{~3 =4 ~5 ####Две и две\\nправят четири.}"_s,
            { choice(u"Колко е 2+2?"_s, kTwoThreeFour, 1, { u"Две и две"_s, u"правят четири."_s }) } },
        GiftCase { "GeneralFeedbackOnItsOwnLine", u"Колко е 2+2?{\n~3\n=4\n~5\n####Четири.\n}"_s,
            { choice(u"Колко е 2+2?"_s, kTwoThreeFour, 1, { u"Четири."_s }) } },
        GiftCase { "AnswersOwnFeedbackIsNotAnAnswer", u"Колко е 2+2?{~3#Не. =4#Да! ~5#Не.}"_s,
            { choice(u"Колко е 2+2?"_s, kTwoThreeFour, 1) } },
        GiftCase { "HtmlFormat", u"[html]<p>Колко е <b>2&nbsp;+&nbsp;2</b>?</p>{=<i>4</i> ~5}"_s,
            { choice(u"Колко е 2 + 2?"_s, { u"4"_s, u"5"_s }, 0) } },
        GiftCase { "PlainFormatKeepsEverything", u"[plain]<b>2+2</b>  &amp;?{=4 ~5}"_s,
            { choice(u"<b>2+2</b>  &amp;?"_s, { u"4"_s, u"5"_s }, 0) } },
        GiftCase { "MoodleFormatIsTheDefault", u"[moodle]Колко е <b>2+2</b>?{=4 ~5}"_s,
            { choice(u"Колко е 2+2?"_s, { u"4"_s, u"5"_s }, 0) } },
        GiftCase { "MarkdownFormat", u"[markdown]Колко е **2+2**?{=4 ~5}"_s,
            { choice(u"Колко е 2+2?"_s, { u"4"_s, u"5"_s }, 0) } },
        GiftCase { "AnAnswerOfItsOwnFormat", u"[plain]<a>?{=[html]<b>4</b> ~<b>5</b>}"_s,
            { choice(u"<a>?"_s, { u"4"_s, u"<b>5</b>"_s }, 0) } },
        GiftCase { "MultiLineQuestion", u"Първи ред\nвтори ред\n{=a ~b}"_s,
            { choice(u"Първи ред\r\nвтори ред"_s, { u"a"_s, u"b"_s }, 0) } },
        GiftCase { "LineBreakEscape", u"[plain]Първи ред\\nвтори ред{=a ~b}"_s,
            { choice(u"Първи ред\r\nвтори ред"_s, { u"a"_s, u"b"_s }, 0) } },
        GiftCase { "MissingWord", u"Гърците {=живеят ~живееха} в Гърция."_s,
            { choice(u"Гърците _____ в Гърция."_s, { u"живеят"_s, u"живееха"_s }, 0) } },
        GiftCase { "SharesOfAllAndNone", u"Q{~%100%a ~%0%b}"_s, { choice(u"Q"_s, { u"a"_s, u"b"_s }, 0) } },
        GiftCase { "BlankAnswerIsNone", u"Q{=a ~b ~ }"_s, { choice(u"Q"_s, { u"a"_s, u"b"_s }, 0) } },
        GiftCase { "QuestionsApartByBlankLines", u"Първи{=a ~b}\n\n  \nВтори{~c =d}\n"_s,
            { choice(u"Първи"_s, { u"a"_s, u"b"_s }, 0), choice(u"Втори"_s, { u"c"_s, u"d"_s }, 1) } },
        GiftCase { "WindowsLineEnds", u"Q\r\n{=a\r\n~b}\r\n\r\nR{=c ~d}"_s,
            { choice(u"Q"_s, { u"a"_s, u"b"_s }, 0), choice(u"R"_s, { u"c"_s, u"d"_s }, 0) } }),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char *name;
    QString gift;
    // The trailing underscore keeps it apart from the row's name, which labels the test.
    std::string name_;
    std::string reason;
};

class GiftRefused : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(GiftRefused, IsListedWithItsReason)
{
    // Uses the same wedge as in the Aiken test: the bad block sits between two valid questions,
    // and blank lines separate them, so one bad block must not swallow its neighbours.
    const QuestionImport import
        = readGiftText(u"Преди{=a ~b}\n\n"_s + GetParam().gift + u"\n\nСлед{=c ~d}"_s);
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    EXPECT_EQ(import.questions.size(), 2U) << ImportFixture::described(import);
    ASSERT_EQ(import.skipped.size(), 1U) << ImportFixture::described(import);
    // A block is named by its ::title:: when it has one, or else by its text.
    EXPECT_EQ(import.skipped.front().name.toStdString(), GetParam().name_);
    EXPECT_EQ(import.skipped.front().reason.toStdString(), GetParam().reason);
}

// Ends every reason given for a GIFT question type other than single choice.
const std::string kOnlyChoice = "; тестът има само въпроси с избор на един верен отговор.";
// The reason given for any block whose braces do not pair up.
const std::string kBraces
    = "скобите { } на отговорите не са по двойки; пишете „\\{“ и „\\}“ за самите знаци в текст.";

// Each non-choice type is refused with its kind named. Further refusals cover two full-credit
// answers, partial or negative credit (printed with a decimal comma), no answer at 100 %, and a
// count outside 2 to 5, where a blank answer does not count. Where braces fail to pair, an
// untitled block is named by its raw text. A picture the file does not carry, and a picture in an
// answer, are refused as well. The last rows check the length limit on question text, answers and
// each explanation line.
INSTANTIATE_TEST_SUITE_P(Rows, GiftRefused,
    ::testing::Values(RefusedCase { "TrueFalse", u"::Земя::Земята е кръгла.{T}"_s, "„Земя“",
                          "въпрос от вида „вярно/невярно“" + kOnlyChoice },
        RefusedCase { "TrueFalseWithFeedback", u"Земята е плоска.{FALSE#Не е.#Точно.}"_s,
            "„Земята е плоска.“", "въпрос от вида „вярно/невярно“" + kOnlyChoice },
        RefusedCase { "ShortAnswer", u"Столицата на България е {=София =Sofia}."_s,
            "„Столицата на България е _____.“", "въпрос от вида „кратък отговор“" + kOnlyChoice },
        RefusedCase { "Numerical", u"Колко е 2+2?{#4:0}"_s, "„Колко е 2+2?“",
            "въпрос от вида „числов отговор“" + kOnlyChoice },
        RefusedCase { "Matching", u"Свържете.{=котка -> мляко =куче -> кокал}"_s, "„Свържете.“",
            "въпрос от вида „съпоставяне“" + kOnlyChoice },
        RefusedCase {
            "Essay", u"Опишете ъгъла.{}"_s, "„Опишете ъгъла.“", "въпрос от вида „есе“" + kOnlyChoice },
        RefusedCase { "Description", u"Следват въпроси за ъгли."_s, "„Следват въпроси за ъгли.“",
            "въпрос от вида „описание (текст без въпрос)“" + kOnlyChoice },
        RefusedCase { "TwoRight", u"Q{=a =b ~c}"_s, "„Q“",
            "има 2 верни отговора (по 100 %), а въпрос на теста има точно един." },
        RefusedCase { "PartialCredit", u"Q{~%50%a ~%50%b ~c}"_s, "„Q“",
            "отговор 1 носи 50 % от точките; въпрос на теста има един верен отговор (100 %) и неверни (0 "
            "%)." },
        RefusedCase { "NegativeCredit", u"Q{=a ~%-33.33333%b}"_s, "„Q“",
            "отговор 2 носи -33,33333 % от точките; въпрос на теста има един верен отговор (100 %) и неверни "
            "(0 %)." },
        RefusedCase { "NoRightAnswer", u"Q{~a ~b}"_s, "„Q“",
            "нито един отговор не носи всички точки (100 %), а въпрос на теста има точно един верен." },
        RefusedCase { "SixAnswers", u"Q{=a ~b ~c ~d ~e ~f}"_s, "„Q“",
            "има 6 отговора, а въпрос на теста има от 2 до 5." },
        RefusedCase {
            "OneAnswerAndABlank", u"Q{=a ~}"_s, "„Q“", "има 1 отговор, а въпрос на теста има от 2 до 5." },
        RefusedCase { "OpeningBraceAlone", u"::Без края::Q{=a ~b"_s, "„Без края“", kBraces },
        RefusedCase { "ClosingBraceAlone", u"Q =a ~b}"_s, "„Q =a ~b}“", kBraces },
        RefusedCase { "TwoAnswerBlocks", u"Q{=a ~b} и {=c ~d}"_s, "„Q{=a ~b} и {=c ~d}“", kBraces },
        RefusedCase { "Picture", u"[html]<img src=\"@@PLUGINFILE@@/ъгъл.png\">Q{=a ~b}"_s, "„Q“",
            "картинката „ъгъл.png“ липсва във файла." },
        RefusedCase { "PictureInAnAnswer", u"[html]Q{=<img src\\=\"a.png\"> ~b}"_s, "„Q“",
            "отговор 1 има картинка, а отговорите в теста са само текст." },
        RefusedCase { "TextTooLong",
            u"::Дълъг::"_s + QString(BankLimits::kMaxTextLength + 1, u'ъ') + u"{=a ~b}"_s, "„Дълъг“",
            "текстът на въпроса е дълъг 2001 знака, а текст в теста може да е най-много 2000." },
        RefusedCase { "AnswerTooLong", u"Q{=a ~"_s + QString(BankLimits::kMaxTextLength + 1, u'ъ') + u'}',
            "„Q“", "отговор 2 е дълъг 2001 знака, а текст в теста може да е най-много 2000." },
        RefusedCase { "ExplanationLineTooLong",
            u"Q{=a ~b ####кратък\\n"_s + QString(BankLimits::kMaxTextLength + 1, u'ъ') + u'}', "„Q“",
            "ред 2 на обяснението е дълъг 2001 знака, а текст в теста може да е най-много 2000." }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GiftLeftOut, AnAnswersOwnFeedbackIsTold)
{
    // The first question has feedback on one answer and the second has none, so exactly one
    // leftOut entry is expected.
    const QuestionImport import = readGiftText(u"::Сбор::Колко е 2+2?{~3#Не. =4 ~5}\n\nБез{=a ~b}"_s);
    ASSERT_EQ(import.questions.size(), 2U);
    // Per-answer feedback does not refuse the question; it is reported in leftOut, named by the
    // title, and the question is still imported.
    ASSERT_EQ(import.leftOut.size(), 1U) << ImportFixture::described(import);
    EXPECT_EQ(import.leftOut.front().name.toStdString(), "„Сбор“");
    EXPECT_EQ(import.leftOut.front().reason.toStdString(),
        "обратната връзка към отговорите не влиза в теста, който няма къде да я покаже.");
}

struct CategoryCase
{
    const char *name;
    QString gift;
    // The title expected in suggestedTitle; it is empty when there is none.
    std::string title;
};

class GiftCategory : public ::testing::TestWithParam<CategoryCase>
{
};

// A category is no question; its last name is the title a test may take.
TEST_P(GiftCategory, IsNoQuestionButSuggestsATitle)
{
    // A valid question follows the category. One question and no skips show that the category line
    // is neither counted nor refused as a description.
    const QuestionImport import = readGiftText(GetParam().gift + u"\n\nQ{=a ~b}"_s);
    EXPECT_EQ(import.questions.size(), 1U) << ImportFixture::described(import);
    EXPECT_TRUE(import.skipped.empty()) << ImportFixture::described(import);
    EXPECT_EQ(import.suggestedTitle.toStdString(), GetParam().title);
}

// The title is the last segment of the category path, and a doubled slash stands for a literal
// slash. A later category replaces an earlier one. "top" alone, or no category at all, leaves the
// title empty.
INSTANTIATE_TEST_SUITE_P(Rows, GiftCategory,
    ::testing::Values(
        CategoryCase { "AsMoodleExportsIt",
            u"// question: 0  name: Switch category\n$CATEGORY: $course$/top/Геометрия/Ъгли"_s, "Ъгли" },
        CategoryCase { "SlashWrittenTwice", u"$CATEGORY: $course$/top/Дроби 1//2"_s, "Дроби 1/2" },
        CategoryCase {
            "TheLastOneCounts", u"$CATEGORY: $course$/Първа\n\n$CATEGORY: $course$/Втора"_s, "Втора" },
        CategoryCase { "TopAloneNamesNothing", u"$CATEGORY: $course$/top"_s, "" },
        CategoryCase { "None", u"// без категория"_s, "" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
