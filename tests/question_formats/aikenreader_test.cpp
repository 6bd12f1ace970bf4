// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/banklimits.h"
#include "importfixture.h"
#include "question_formats/aikenreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;
using ImportFixture::choice;

namespace {

struct AikenCase
{
    const char *name;
    QString aiken;
    // The questions expected, in file order, built by ImportFixture::choice from the text, the
    // answers and the zero-based index of the right answer; for example "ANSWER: D" gives 3.
    std::vector<BankQuestion> questions;
};

class AikenFeature : public ::testing::TestWithParam<AikenCase>
{
};

TEST_P(AikenFeature, ReadsTheQuestionsAsMoodleDoes)
{
    const QuestionImport import = readAikenText(GetParam().aiken);
    // If the file could not be read at all, the remaining checks would be meaningless, so the test
    // stops here and prints the fault.
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    // A feature row must be read with nothing skipped. described() prints the whole import so that
    // a failure shows what was actually read.
    EXPECT_TRUE(import.skipped.empty()) << ImportFixture::described(import);
    EXPECT_EQ(import.questions, GetParam().questions);
}

// In these rows the label after the letter may be "." or ")", with or without a blank. Blank lines
// between questions are optional. A question written over two lines is joined with CRLF, and text
// is kept as written without unescaping. Blanks around a line are trimmed, and CRLF input reads
// the same as LF. Five answers are still accepted.
INSTANTIATE_TEST_SUITE_P(Rows, AikenFeature,
    ::testing::Values(
        AikenCase { "PeriodAfterTheLetter",
            u"Кой е верният отговор?\nA. Този ли?\nB. Или този?\nC. Може би този?\nD. Този е!\nANSWER: D\n"_s,
            { choice(u"Кой е верният отговор?"_s,
                { u"Този ли?"_s, u"Или този?"_s, u"Може би този?"_s, u"Този е!"_s }, 3) } },
        AikenCase { "BracketAfterTheLetter", u"Колко е 2+2?\nA) 3\nB) 4\nC) 5\nANSWER: B"_s,
            { choice(u"Колко е 2+2?"_s, { u"3"_s, u"4"_s, u"5"_s }, 1) } },
        AikenCase { "NoBlankAfterTheLabel", u"Въпрос\nA)a\nB.b\nANSWER:B"_s,
            { choice(u"Въпрос"_s, { u"a"_s, u"b"_s }, 1) } },
        AikenCase { "BlankLinesBetweenQuestions",
            u"Първи\nA) a\nB) b\nANSWER: A\n\n\n\nВтори\nA) c\nB) d\nANSWER: B\n"_s,
            { choice(u"Първи"_s, { u"a"_s, u"b"_s }, 0), choice(u"Втори"_s, { u"c"_s, u"d"_s }, 1) } },
        AikenCase { "NoBlankLinesBetweenQuestions",
            u"Първи\nA) a\nB) b\nANSWER: A\nВтори\nA) c\nB) d\nANSWER: B"_s,
            { choice(u"Първи"_s, { u"a"_s, u"b"_s }, 0), choice(u"Втори"_s, { u"c"_s, u"d"_s }, 1) } },
        AikenCase { "TextOverTwoLines", u"В триъгълника ABC\nколко е ъгъл C?\nA) 30°\nB) 60°\nANSWER: B"_s,
            { choice(u"В триъгълника ABC\r\nколко е ъгъл C?"_s, { u"30°"_s, u"60°"_s }, 1) } },
        AikenCase { "TextAsWritten", u"a <b> & c &amp; d\nA) <x>\nB) 1 < 2\nANSWER: A"_s,
            { choice(u"a <b> & c &amp; d"_s, { u"<x>"_s, u"1 < 2"_s }, 0) } },
        AikenCase { "BlanksAroundLines", u"  Въпрос  \n\t A)  a  \n B) b\nANSWER:  B  "_s,
            { choice(u"Въпрос"_s, { u"a"_s, u"b"_s }, 1) } },
        AikenCase { "WindowsLineEnds",
            u"Въпрос\r\nA) a\r\nB) b\r\nANSWER: A\r\n\r\nДруг\r\nA) c\r\nB) d\r\nANSWER: B\r\n"_s,
            { choice(u"Въпрос"_s, { u"a"_s, u"b"_s }, 0), choice(u"Друг"_s, { u"c"_s, u"d"_s }, 1) } },
        // Moodle passes over a line of one character as over a blank one.
        AikenCase { "OneCharacterLinesPassedOver", u"Колко?\nA) 1\n-\nB) 2\n.\nANSWER: B"_s,
            { choice(u"Колко?"_s, { u"1"_s, u"2"_s }, 1) } },
        AikenCase { "FiveAnswers", u"Въпрос\nA) a\nB) b\nC) c\nD) d\nE) e\nANSWER: E"_s,
            { choice(u"Въпрос"_s, { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s }, 4) } }),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char *name;
    QString aiken;
    // The expected name of the skipped entry.
    std::string listed;
    // The expected reason shown to the teacher.
    std::string reason;
};

class AikenRefused : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(AikenRefused, IsListedWithItsReason)
{
    const QuestionImport import = readAikenText(
        u"Преди\nA) a\nB) b\nANSWER: A\n\n"_s + GetParam().aiken + u"\n\nСлед\nA) c\nB) d\nANSWER: B"_s);
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    // Checked with EXPECT rather than ASSERT, so the skip list is still examined when the question
    // count is off.
    EXPECT_EQ(import.questions.size(), 2U) << ImportFixture::described(import);
    ASSERT_EQ(import.skipped.size(), 1U) << ImportFixture::described(import);
    // A skipped block is named by its question text in „ “ quotes, or by "Ред" and its line number
    // when no question comes before it.
    EXPECT_EQ(import.skipped.front().name.toStdString(), GetParam().listed);
    EXPECT_EQ(import.skipped.front().reason.toStdString(), GetParam().reason);
}

// Shared by every block whose answers are not followed by an ANSWER line.
const std::string kNoAnswerLine = "след отговорите няма ред „ANSWER: “ с буквата на верния.";

// The answer count must lie between 2 and 5. The letter must be a Latin capital within the answers
// given, so a Cyrillic look-alike or a lower-case letter is refused and echoed back. AnswerTooLong
// uses kMaxTextLength + 1 characters, and the literal 2001 and 2000 in its reason match only while
// that limit is 2000.
INSTANTIATE_TEST_SUITE_P(Rows, AikenRefused,
    ::testing::Values(
        RefusedCase { "NoAnswerLine", u"Колко е 2+2?\nA) 3\nB) 4"_s, "„Колко е 2+2?“", kNoAnswerLine },
        RefusedCase { "SixAnswers", u"Въпрос\nA) a\nB) b\nC) c\nD) d\nE) e\nF) f\nANSWER: A"_s, "„Въпрос“",
            "има 6 отговора, а въпрос на теста има от 2 до 5." },
        RefusedCase { "OneAnswer", u"Въпрос\nA) a\nANSWER: A"_s, "„Въпрос“",
            "има 1 отговор, а въпрос на теста има от 2 до 5." },
        RefusedCase { "LetterPastTheAnswers", u"Въпрос\nA) a\nB) b\nANSWER: C"_s, "„Въпрос“",
            "след „ANSWER:“ стои „C“, а отговорите са с латинските букви от A до B." },
        RefusedCase { "CyrillicLetter", u"Въпрос\nA) a\nB) b\nANSWER: В"_s, "„Въпрос“",
            "след „ANSWER:“ стои „В“, а отговорите са с латинските букви от A до B." },
        RefusedCase { "SmallLetter", u"Въпрос\nA) a\nB) b\nANSWER: b"_s, "„Въпрос“",
            "след „ANSWER:“ стои „b“, а отговорите са с латинските букви от A до B." },
        RefusedCase {
            "NoLetter", u"Въпрос\nA) a\nB) b\nANSWER:"_s, "„Въпрос“", "след „ANSWER:“ няма буква." },
        RefusedCase { "AnswerTooLong",
            u"Въпрос\nA) a\nB) "_s + QString(BankLimits::kMaxTextLength + 1, u'ъ') + u"\nANSWER: A"_s,
            "„Въпрос“", "отговор 2 е дълъг 2001 знака, а текст в теста може да е най-много 2000." },
        RefusedCase {
            "AnswerLineAlone", u"ANSWER: A"_s, "Ред 6", "редът „ANSWER:“ няма въпрос преди себе си." },
        RefusedCase { "AnswerAlone", u"A) сам"_s, "Ред 6", "отговорът „A) сам“ няма въпрос преди себе си." }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
