#include "bank/bankloader.h"
#include "support/shippedbankfixture.h"

#include <gtest/gtest.h>

namespace {

using ShippedBank = ShippedBankTest;

TEST_F(ShippedBank, HasTwentyQuestionsOfFourAnswersEach)
{
    ASSERT_EQ(bank->questions().size(), 20u);
    for (const Question &q : bank->questions())
        EXPECT_EQ(q.answers.size(), 4) << q.text.toStdString();
}

TEST_F(ShippedBank, EveryKeyIsTheTextOfExactlyOneAnswer)
{
    const int keyRows[20] = { 2, 4, 3, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 3, 1, 2, 2, 2, 4, 1 };
    for (int q = 0; q < 20; ++q) {
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(matchesKey(question(q).answers.at(row - 1), question(q).key), row == keyRows[q])
                << "question " << q << ", answer " << row;
    }
}

TEST_F(ShippedBank, TrailingBlanksArePartOfTheKey)
{
    EXPECT_EQ(question(2).answers.at(2), QStringLiteral("88°30\";  "));
    EXPECT_EQ(question(2).key, QStringLiteral("88°30\";  "));
    EXPECT_FALSE(matchesKey(QStringLiteral("88°30\"; "), question(2).key));
    EXPECT_EQ(question(2).answers.at(1), QStringLiteral("87;   "));
    EXPECT_EQ(question(7).answers.at(2), QStringLiteral("1-5; 2-6; 3-7; 4-8; "));
    EXPECT_EQ(question(7).key, QStringLiteral("1-5; 2-6; 3-7; 4-8; "));
    EXPECT_FALSE(matchesKey(QStringLiteral("1-5; 2-6; 3-7; 4-8;"), question(7).key));
    EXPECT_EQ(question(1).text.back(), u' ');
    EXPECT_EQ(question(18).answers.at(1).right(2), QStringLiteral(". "));
}

TEST_F(ShippedBank, FirstAndLastQuestionsReadAsStored)
{
    EXPECT_EQ(question(0).text,
        QStringLiteral(
            "В триъгълника ABC е построена т.M на страната AB. Ако AC=BC=AM и CM=MB то ъгъл ACB = ?"));
    EXPECT_EQ(question(0).answers,
        QStringList({ QStringLiteral("92°;"), QStringLiteral("108°;"), QStringLiteral("120°;"),
            QStringLiteral("132°;") }));
    EXPECT_EQ(question(0).key, QStringLiteral("108°;"));
    EXPECT_EQ(question(19).answers.at(3), QStringLiteral("при 75° триъгълникът е равностранен"));
    EXPECT_EQ(question(19).key, QStringLiteral("при 30° триъгълникът е тъпоъгълен"));
}

TEST_F(ShippedBank, SettingsSwitchTheGuessingCheckAndTheSolutions)
{
    const BankSettings &settings = bank->settings();
    EXPECT_FALSE(settings.phraseMode);
    EXPECT_TRUE(settings.guessingCheck);
    EXPECT_TRUE(settings.guessVerdictShown);
    EXPECT_EQ(settings.title, QStringLiteral("ВЕЛТ по Геометрия - мярка на ъгли"));
    EXPECT_TRUE(settings.explanations);
    EXPECT_FALSE(settings.reviewButtons);
}

TEST_F(ShippedBank, ExplanationOfQuestionNine)
{
    EXPECT_EQ(question(9).explanation,
        QStringList({ QStringLiteral("Сумата от два съседни ъгъла е 180°. Съставяме уравнението:"),
            QStringLiteral("a+70° + a = 180°;"), QStringLiteral("2*a = 180° - 70°;"),
            QStringLiteral("2*a = 110°"), QStringLiteral("a = 55°") }));
}

TEST_F(ShippedBank, FiguresForTheFirstEighteenQuestionsOnly)
{
    for (int q = 0; q < 20; ++q)
        EXPECT_EQ(question(q).hasFigure(), q < 18) << "question " << q;
}

TEST(ShippedBankFile, SettingsAndNoteReadAsStored)
{
    const BankFileRead read = readBankFolder(QString::fromLatin1(kShippedBankFolder));
    ASSERT_TRUE(read.parsed);
    EXPECT_EQ(read.file.settings,
        QStringList(
            { QStringLiteral("Настройки - последната цифра"), QStringLiteral("ЧЕО - фраза от 2 части - 0"),
                QStringLiteral("Проверка за Тото - 1"), QStringLiteral("ВЕЛТ по Геометрия - мярка на ъгли"),
                QStringLiteral("Дава описание - 1"), QStringLiteral("Дава обяснения - 0") }));
    EXPECT_EQ(read.file.note,
        QStringList({ QStringLiteral("List1(0) -spisyk s wernite otgowori"),
            QStringLiteral("List1 - listowo pole s red 0 wypros i sledwat razli`en broj distraktori"),
            QStringLiteral("Poredica e listowo pole s wyzmovnite permutacii"),
            QStringLiteral("Wiv koj radiobuton - dali se formira fraza") }));
}

} // namespace
