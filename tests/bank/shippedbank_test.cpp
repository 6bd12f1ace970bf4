// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankloader.h"
#include "support/shippedbankfixture.h"

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using ShippedBank = ShippedBankTest;

// The bank must hold 20 questions, each with 4 answers.
TEST_F(ShippedBank, HasTwentyQuestionsOfFourAnswersEach)
{
    ASSERT_EQ(bank->questions().size(), 20u);
    for (const Question &q : bank->questions())
        EXPECT_EQ(q.answers.size(), 4) << q.text.toStdString();
}

TEST_F(ShippedBank, EveryKeyIsTheTextOfExactlyOneAnswer)
{
    // The 1-based row of each question's key among its answers as stored. For example, question 0
    // has key "108°;" at row 2.
    const int keyRows[20] = { 2, 4, 3, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 3, 1, 2, 2, 2, 4, 1 };
    for (int q = 0; q < 20; ++q) {
        // matchesKey must be true at exactly the key's row and false at the other three.
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(matchesKey(question(q).answers.at(row - 1), question(q).key), row == keyRows[q])
                << "question " << q << ", answer " << row;
    }
}

TEST_F(ShippedBank, TrailingBlanksArePartOfTheKey)
{
    // The key keeps its two trailing blanks, and one blank fewer no longer matches it.
    EXPECT_EQ(question(2).answers.at(2), u"88°30\";  "_s);
    EXPECT_EQ(question(2).key, u"88°30\";  "_s);
    EXPECT_FALSE(matchesKey(u"88°30\"; "_s, question(2).key));
    EXPECT_EQ(question(2).answers.at(1), u"87;   "_s);
    // Question 7 keeps a trailing blank after its last semicolon, and the same text without it
    // does not match.
    EXPECT_EQ(question(7).answers.at(2), u"1-5; 2-6; 3-7; 4-8; "_s);
    EXPECT_EQ(question(7).key, u"1-5; 2-6; 3-7; 4-8; "_s);
    EXPECT_FALSE(matchesKey(u"1-5; 2-6; 3-7; 4-8;"_s, question(7).key));
    EXPECT_EQ(question(1).text.back(), u' ');
    EXPECT_EQ(question(18).answers.at(1).right(2), u". "_s);
}

// The first question's text, answers and key, and two answers of the last, must read exactly as
// stored.
TEST_F(ShippedBank, FirstAndLastQuestionsReadAsStored)
{
    EXPECT_EQ(question(0).text,
        u"В триъгълника ABC е построена т.M на страната AB. Ако AC=BC=AM и CM=MB то ъгъл ACB = ?"_s);
    EXPECT_EQ(question(0).answers, QStringList({ u"92°;"_s, u"108°;"_s, u"120°;"_s, u"132°;"_s }));
    EXPECT_EQ(question(0).key, u"108°;"_s);
    EXPECT_EQ(question(19).answers.at(3), u"при 75° триъгълникът е равностранен"_s);
    EXPECT_EQ(question(19).key, u"при 30° триъгълникът е тъпоъгълен"_s);
}

TEST_F(ShippedBank, SettingsSwitchTheGuessingCheckAndTheSolutions)
{
    const BankSettings &settings = bank->settings();
    EXPECT_FALSE(settings.phraseMode);
    EXPECT_TRUE(settings.guessingCheck);
    EXPECT_TRUE(settings.guessVerdictShown);
    EXPECT_EQ(settings.title, u"ВЕЛТ по Геометрия - мярка на ъгли"_s);
    EXPECT_TRUE(settings.explanations);
    EXPECT_FALSE(settings.reviewButtons);
}

TEST_F(ShippedBank, ExplanationOfQuestionNine)
{
    EXPECT_EQ(question(9).explanation,
        QStringList({ u"Сумата от два съседни ъгъла е 180°. Съставяме уравнението:"_s, u"a+70° + a = 180°;"_s,
            u"2*a = 180° - 70°;"_s, u"2*a = 110°"_s, u"a = 55°"_s }));
}

// Questions 0 to 17 have figures; 18 and 19 do not.
TEST_F(ShippedBank, FiguresForTheFirstEighteenQuestionsOnly)
{
    for (int q = 0; q < 20; ++q)
        EXPECT_EQ(question(q).hasFigure(), q < 18) << "question " << q;
}

TEST(ShippedBankFile, SettingsAndNoteReadAsStored)
{
    // readBankFolder gives the file's raw lines as stored, apart from the parsed settings the
    // fixture's bank offers.
    const BankFileRead read = readBankFolder(QString::fromLatin1(kShippedBankFolder));
    ASSERT_TRUE(read.parsed);
    EXPECT_EQ(read.file.settings,
        QStringList(
            { u"Настройки - последната цифра"_s, u"ЧЕО - фраза от 2 части - 0"_s, u"Проверка за Тото - 1"_s,
                u"ВЕЛТ по Геометрия - мярка на ъгли"_s, u"Дава описание - 1"_s, u"Дава обяснения - 0"_s }));
    EXPECT_EQ(read.file.note,
        QStringList({ u"List1(0) -spisyk s wernite otgowori"_s,
            u"List1 - listowo pole s red 0 wypros i sledwat razli`en broj distraktori"_s,
            u"Poredica e listowo pole s wyzmovnite permutacii"_s,
            u"Wiv koj radiobuton - dali se formira fraza"_s }));
}

} // namespace

} // namespace Velt
