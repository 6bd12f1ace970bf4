// SPDX-License-Identifier: GPL-3.0-or-later
#include "importfixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;
using ImportFixture::choice;

namespace {

// A file as Moodle exports it, read as a teacher's pick would be, by its
// content: the questions that come in, those listed and why, and what the
// questions that came in left behind.
struct SampleCase
{
    // name is the row's test suffix, file a sample found through ImportFixture::samplePath, format
    // what its content must be recognised as.
    const char *name;
    const char16_t *file;
    QuestionFormat format;
    // Questions expected once figure bytes are cleared; figure names and texts still take part in
    // the comparison.
    std::vector<BankQuestion> questions;
    // Questions not taken in, each named and given a reason; leftOut lists what the questions
    // taken in lost.
    std::vector<ImportNote> skipped;
    std::vector<ImportNote> leftOut;
    // Empty for the Aiken sample, which yields no title.
    const char16_t *title;
};

class MoodleExport : public ::testing::TestWithParam<SampleCase>
{
};

// Only the bytes are cleared: the rows expect figure names and texts but no image data, which
// CarriesItsPictureWhole checks on its own.
std::vector<BankQuestion> withoutFigures(std::vector<BankQuestion> questions)
{
    for (BankQuestion &question : questions)
        question.figureBytes.clear();
    return questions;
}

TEST_P(MoodleExport, ComesInAsMoodleWouldShowIt)
{
    // Only a path is given, so the format has to be found from the file's content.
    const QuestionImport import
        = readQuestionFile(ImportFixture::samplePath(QString::fromUtf16(GetParam().file)));
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    EXPECT_EQ(import.format, GetParam().format);
    // Every sample is expected to come in as UTF-8.
    EXPECT_EQ(import.encoding, TextEncoding::Utf8);
    EXPECT_EQ(withoutFigures(import.questions), GetParam().questions);
    EXPECT_EQ(import.skipped, GetParam().skipped);
    EXPECT_EQ(import.leftOut, GetParam().leftOut);
    EXPECT_EQ(import.suggestedTitle.toStdString(), QString::fromUtf16(GetParam().title).toStdString());
}

// Shared tail of each reason for skipping a question type other than single choice; the rows put
// the type's name before it.
const QString kOnlyChoice = u"; тестът има само въпроси с избор на един верен отговор."_s;
const QString kAnswerFeedback
    = u"обратната връзка към отговорите не влиза в теста, който няма къде да я покаже."_s;

// The question all three samples share; only the Moodle XML row expects its figure, and the Aiken
// row builds its own copy with the two lines joined by a space and no explanations.
BankQuestion isoscelesQuestion(bool figure)
{
    BankQuestion question
        = choice(u"В равнобедрения триъгълник ABC ъгълът при върха C е 40°.\r\nКолко е ъгъл A?"_s,
            { u"70°"_s, u"40°"_s, u"140°"_s }, 0,
            { u"Ъглите при основата са равни."_s, u"(180° − 40°) : 2 = 70°."_s });
    if (figure) {
        question.figureFile = u"ъгъл.png"_s;
        question.figureText = u"Прав ъгъл, начертан с две черни отсечки"_s;
    }
    return question;
}

// Moodle XML skips two questions of other types, GIFT skips seven, one because an answer carries
// 50 % of the points, and Aiken skips one with six answers where two to five are allowed; in XML
// and GIFT the isosceles question's answer feedback is left out.
INSTANTIATE_TEST_SUITE_P(Samples, MoodleExport,
    ::testing::Values(
        SampleCase { "MoodleXml", u"moodle-export.xml", QuestionFormat::MoodleXml,
            { isoscelesQuestion(true),
                choice(u"Кой от ъглите е тъп, ако 0° < α < 180°?"_s,
                    { u"45°"_s, u"90°"_s, u"120°"_s, u"180° (изправен)"_s }, 2) },
            { { u"„Сбор на ъглите“"_s, u"въпрос от вида „вярно/невярно“"_s + kOnlyChoice },
                { u"„Име на ъгъла“"_s, u"въпрос от вида „кратък отговор“"_s + kOnlyChoice } },
            { { u"„Ъгъл в равнобедрен триъгълник“"_s, kAnswerFeedback } }, u"Ъгли в триъгълник" },
        SampleCase { "Gift", u"moodle-export.gift.txt", QuestionFormat::Gift,
            { isoscelesQuestion(false),
                choice(u"Кой от ъглите е тъп, ако 0° < α < 180°?\r\nИзберете един."_s,
                    { u"45°"_s, u"90°"_s, u"120°"_s, u"180° (изправен)"_s }, 2) },
            { { u"„Остри ъгли“"_s,
                  u"отговор 1 носи 50 % от точките; въпрос на теста има един верен отговор (100 %) и неверни (0 %)."_s },
                { u"„Сбор на ъглите“"_s, u"въпрос от вида „вярно/невярно“"_s + kOnlyChoice },
                { u"„Име на ъгъла“"_s, u"въпрос от вида „кратък отговор“"_s + kOnlyChoice },
                { u"„Ъгъл на равностранен триъгълник“"_s,
                    u"въпрос от вида „числов отговор“"_s + kOnlyChoice },
                { u"„Видове ъгли“"_s, u"въпрос от вида „съпоставяне“"_s + kOnlyChoice },
                { u"„Доказателство“"_s, u"въпрос от вида „есе“"_s + kOnlyChoice },
                { u"„Указание“"_s, u"въпрос от вида „описание (текст без въпрос)“"_s + kOnlyChoice } },
            { { u"„Ъгъл в равнобедрен триъгълник“"_s, kAnswerFeedback } }, u"Ъгли в триъгълник" },
        SampleCase { "Aiken", u"moodle-export.aiken.txt", QuestionFormat::Aiken,
            { choice(u"В равнобедрения триъгълник ABC ъгълът при върха C е 40°. Колко е ъгъл A?"_s,
                  { u"70°"_s, u"40°"_s, u"140°"_s }, 0),
                choice(u"Кой от ъглите е тъп?"_s, { u"45°"_s, u"90°"_s, u"120°"_s, u"180°"_s }, 2) },
            { { u"„Колко са ъглите на триъгълника?“"_s,
                u"има 6 отговора, а въпрос на теста има от 2 до 5."_s } },
            {}, u"" }),
    [](const auto &info) { return std::string(info.param.name); });

// The picture comes in as the file carried it, for the editor to make a
// figure of.
TEST(MoodleExport, CarriesItsPictureWhole)
{
    // The first question of the Moodle XML sample is the one with the figure.
    const QuestionImport import = readQuestionFile(ImportFixture::samplePath(u"moodle-export.xml"_s));
    ASSERT_FALSE(import.questions.empty());
    const QByteArray &bytes = import.questions.front().figureBytes;
    // The exact byte count shows the base64 payload came in whole; QImage then confirms it decodes
    // as an 8 by 8 PNG.
    EXPECT_EQ(bytes.size(), 80);
    EXPECT_EQ(QImage::fromData(bytes, "PNG").size(), QSize(8, 8));
}

} // namespace

} // namespace Velt
