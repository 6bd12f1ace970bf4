// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/speakable.h"

#include <gtest/gtest.h>

namespace Velt {
namespace {

// A row holds a test name, the text as shown, and the text a screen reader should be given.
struct SpeakableRow
{
    // Becomes the test name through the lambda, so it must use only letters, digits and
    // underscores.
    const char *name;
    const char *shown;
    const char *said;
};

class Speakable : public ::testing::TestWithParam<SpeakableRow>
{
};

TEST_P(Speakable, SaysTheTextWithoutPunctuationNoise)
{
    // Compares UTF-8 std::strings, so a failure prints both texts readably.
    EXPECT_EQ(speakable(QString::fromUtf8(GetParam().shown)).toStdString(), GetParam().said);
}

// Across these rows, trailing ";", ":" and blanks are dropped and the output ends with one period
// unless it already ends with "?". An input of only blanks and line breaks gives an empty string.
INSTANTIATE_TEST_SUITE_P(Rows, Speakable,
    ::testing::Values(
        // The test's answers end with a sign that only closes them.
        SpeakableRow { "TrailingSemicolonAndBlanks", "87;   ", "87." },
        SpeakableRow { "TrailingColon", "то ъгъл MLB е: ", "то ъгъл MLB е." },
        SpeakableRow { "QuestionMarkStays", "Колко е ъгъл ABC?", "Колко е ъгъл ABC?" },
        SpeakableRow { "Degrees", "55°", "55 градуса." }, SpeakableRow { "OneDegree", "1°", "1 градус." },
        // The answers mark minutes with «"»; the solutions with «'» and then
        // seconds with «"».
        SpeakableRow { "DegreesAndMinutesWithADoubleQuote", "88°30\";  ", "88 градуса 30 минути." },
        SpeakableRow { "DegreesMinutesSeconds", "x = 17,875° = 17°52'30\"",
            "x = 17,875 градуса = 17 градуса 52 минути 30 секунди." },
        SpeakableRow { "PrimeSigns", "1°1′1″", "1 градус 1 минута 1 секунда." },
        SpeakableRow { "BlanksBeforeTheSigns", "30 ° 15 ′", "30 градуса 15 минути." },
        SpeakableRow { "SpacedHyphenBetweenNumbersIsMinus", "180° - 60° - 70° = 50°",
            "180 градуса минус 60 градуса минус 70 градуса = 50 градуса." },
        SpeakableRow { "SpacedHyphenAfterATermIsMinus", "ъгъл ACL - ъгъл ACH", "ъгъл ACL минус ъгъл ACH." },
        SpeakableRow {
            "DashAfterANumberBeforeAWordIsAPause", "= 90° – триъгълникът", "= 90 градуса, триъгълникът." },
        SpeakableRow { "MinusBetweenLatinTerms", "45° - x", "45 градуса минус x." },
        SpeakableRow { "DashBeforeABracketIsMinus", "2 – (a + b)", "2 минус (a + b)." },
        // A hyphen with a blank on one side only joins nothing and takes
        // nothing away.
        SpeakableRow { "HyphenBlankOnOneSideStays", "x = 7 -y", "x = 7 -y." },
        SpeakableRow { "SpacedDashBetweenWordsIsAPause", "Проверка - Да", "Проверка, Да." },
        SpeakableRow { "EnDash", "CM и MB – също.", "CM и MB, също." },
        SpeakableRow { "HyphenInsideAWord", "по-малък", "по малък." },
        SpeakableRow { "PairsOfAngles", "1-5; 2-6; 3-7; 4-8; ", "1 5, 2 6, 3 7, 4 8." },
        SpeakableRow { "Times", "ъгъл ACB = 3*36°;", "ъгъл ACB = 3 по 36 градуса." },
        SpeakableRow { "SpacedTimes", "3 * 36° = 108°", "3 по 36 градуса = 108 градуса." },
        SpeakableRow { "Fraction", "2a + a/2 = 90°", "2a + a върху 2 = 90 градуса." },
        SpeakableRow { "Parallel", "DE || BC", "DE успоредна на BC." },
        SpeakableRow { "ParallelWithoutBlanks", "DE||BC", "DE успоредна на BC." },
        SpeakableRow { "ColonAfterAWord", "равни: ъгъл BAC", "равни, ъгъл BAC." },
        // A colon between terms is a sign of its own: division or a ratio,
        // which only the reader can tell apart.
        SpeakableRow { "SpacedColonBetweenTermsStays", "60° : 2 = 30°", "60 градуса : 2 = 30 градуса." },
        SpeakableRow { "RatioStays", "ABC:BAC:ACB?", "ABC:BAC:ACB?" },
        SpeakableRow {
            "UnspacedColonBetweenDigitsStays", "Отношението е 01:02:03.", "Отношението е 01:02:03." },
        SpeakableRow {
            "Quotes", "„при 30° триъгълникът е тъпоъгълен“", "при 30 градуса триъгълникът е тъпоъгълен." },
        // The minutes' «"» stays a mark inside quotation marks too.
        SpeakableRow { "QuotedAngle", "„88°30\"“", "88 градуса 30 минути." },
        SpeakableRow {
            "StraightQuotes", "твърдението \"BL > BC\" не е вярно", "твърдението BL > BC не е вярно." },
        SpeakableRow {
            "LinesBecomeSentences", "Първи ред\r\nвтори ред;\r\n\r\nтрети.", "Първи ред. втори ред. трети." },
        SpeakableRow { "Empty", " \r\n ", "" }),
    [](const auto &info) { return std::string(info.param.name); });

// Each part is trimmed and ended once. A part that already ends with "." or "?" gets no second
// period. Empty parts disappear rather than leaving a lone period.
TEST(Sentences, EndEachPartOnceAndLeaveOutEmptyOnes)
{
    EXPECT_EQ(sentences({ QStringLiteral("Въпрос 2 от 21"), QString(), QStringLiteral("Колко е x?"),
                            QStringLiteral(" Готово. ") })
                  .toStdString(),
        "Въпрос 2 от 21. Колко е x? Готово.");
}

} // namespace
} // namespace Velt
