// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankwriter.h"
#include "support/bankfixture.h"
#include "support/editorfixture.h"
#include "support/jpegfixture.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <iostream>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using Field = BankPlace::Field;

// A test broken in one field, opened as a teacher would open it, and the one
// fault that must stand beside that field.
struct BrokenCase
{
    const char *name;
    // Changes the small test's bank so that exactly one rule is broken.
    std::function<void(BankFile &)> breakIt;
    // Where the fault must be reported: a field, a question index and an index within that field,
    // with -1 where none applies.
    BankPlace place;
    // The exact message, as UTF-8 text.
    const char *fault;
    // What the folder holds besides what bankwriter writes.
    std::function<void(const QString &)> addToFolder = nullptr;
};

class FaultPlace : public ::testing::TestWithParam<BrokenCase>
{
};

// Writes the broken bank to a temporary folder and opens it as a teacher would, so the checks run
// on what was read back rather than on the bank in memory.
TEST_P(FaultPlace, IsTheFieldItNames)
{
    BankFile bank = EditorFixture::smallBank();
    GetParam().breakIt(bank);
    const QTemporaryDir folder;
    // writeBankFolder returns an error text that is empty on success, and comparing it as
    // std::string prints that text if the write fails.
    ASSERT_EQ(writeBankFolder(bank, folder.path()).toStdString(), "");
    if (GetParam().addToFolder)
        GetParam().addToFolder(folder.path());
    EditorModel model;
    ASSERT_TRUE(model.open(folder.path()).opened);

    // On failure the stream lists every blocker found, which shows what extra fault appeared.
    ASSERT_EQ(model.faults().size(), 1) << model.exportBlockers().join(u'\n').toStdString();
    EXPECT_EQ(model.faults().first().place, GetParam().place);
    EXPECT_EQ(model.faultsAt(GetParam().place), QStringList { QString::fromUtf8(GetParam().fault) });
    EXPECT_FALSE(model.canExport());
    // A fault is also what blocks export, and with one fault the list of blockers is that message
    // alone.
    EXPECT_EQ(model.exportBlockers(), QStringList { QString::fromUtf8(GetParam().fault) });
}

// For settings the last index is the settings line: 0 for the heading, 3 for the title and 4 for
// the line set by the third Fixture::settings argument. The title "Ъгли\nи триъгълници" is 4 + 1 +
// 13 = 18 characters, and the window's title line shows only the 4 before the line break.
// Positions in messages count from 1.
INSTANTIATE_TEST_SUITE_P(Settings, FaultPlace,
    ::testing::Values(BrokenCase { "FiveLines", [](BankFile &b) { b.settings.removeLast(); },
                          { Field::Settings, -1, -1 }, "Настройките трябва да са 6 реда, а са 5." },
        BrokenCase { "SwitchOfTwo", [](BankFile &b) { b.settings = Fixture::settings('0', '0', '2'); },
            { Field::Settings, -1, 4 },
            "Редът за решенията в прегледа „Дава описание - 2“: последният знак трябва да е 0 (изключено) "
            "или 1 (включено), а е „2“." },
        BrokenCase { "EmptyTitle", [](BankFile &b) { b.settings[3].clear(); }, { Field::Settings, -1, 3 },
            "Липсва заглавието на теста или е само от интервали." },
        BrokenCase { "TitleCutAtALineBreak", [](BankFile &b) { b.settings[3] = u"Ъгли\nи триъгълници"_s; },
            { Field::Settings, -1, 3 },
            "Заглавието на теста е дълго 18 знака, а на реда за заглавие в прозореца се побират първите 4 "
            "знака, до „Ъгли“." },
        BrokenCase { "HeadingWithABell", [](BankFile &b) { b.settings[0] += QChar(0x07); },
            { Field::Settings, -1, 0 },
            "Първият ред на настройките: управляващ знак на позиция 29; в текст са позволени само нов ред "
            "и табулация." },
        BrokenCase { "NoteWithADirectionMark",
            [](BankFile &b) {
                // U+061C is a direction mark, put at the start of the second note line, so it is
                // reported at line index 1, position 1.
                b.note = { u"ред"_s, u"\u061Cбележка"_s };
            },
            { Field::Note, -1, 1 },
            "Бележка, ред 2: знак за посока на писането на позиция 1; с него прозорецът показва текста в "
            "друг ред, а не както е записан." }),
    [](const auto &info) { return std::string(info.param.name); });

// Places hold the question index from 0, while messages number questions from 1, so index 2 is
// "Въпрос №3". The count rule allows 3 to 29 positions, and 2 questions fall short.
INSTANTIATE_TEST_SUITE_P(Questions, FaultPlace,
    ::testing::Values(
        BrokenCase { "TwoQuestions", [](BankFile &b) { b.questions.resize(2); }, { Field::Bank, -1, -1 },
            "Тестът трябва да има от 3 до 29 въпроса заедно с копието за проверка за налучкване, а "
            "има 2." },
        BrokenCase { "NoText", [](BankFile &b) { b.questions[2].text = u"  "_s; },
            { Field::QuestionText, 2, -1 }, "Въпрос №3: липсва текстът на въпроса или е само от интервали." },
        BrokenCase { "PhraseWithoutItsBlank",
            [](BankFile &b) {
                // The first settings character '1' puts the test in phrase mode, where every text
                // needs a blank marked with "_". Each text gets one except question 3's.
                b.settings = Fixture::settings('1');
                for (BankQuestion &q : b.questions)
                    q.text = u"Ъгълът е ___ градуса."_s;
                b.questions[3].text = u"Ъгълът е прав."_s;
            },
            { Field::QuestionText, 3, -1 },
            "Въпрос №4: в режим на фраза текстът трябва да съдържа празно място, означено с „_“." },
        BrokenCase { "OneAnswer", [](BankFile &b) { b.questions[1].answers = { u"a2"_s }; },
            { Field::Answer, 1, -1 }, "Въпрос №2: има 1 отговор, а трябва да са от 2 до 5." },
        BrokenCase { "EmptyAnswer", [](BankFile &b) { b.questions[0].answers[2].clear(); },
            { Field::Answer, 0, 2 }, "Въпрос №1, отговор 3: отговорът е празен или само от интервали." },
        BrokenCase { "AnswersAlike", [](BankFile &b) { b.questions[3].answers[3] = u"a1 "_s; },
            { Field::Answer, 3, 3 },
            "Въпрос №4: отговор 1 „a1“ и отговор 4 „a1 “ изглеждат еднакво, но отговор 4 има интервал в "
            "края." },
        BrokenCase { "AnswersOfTwoAlphabetsAlike",
            [](BankFile &b) { b.questions[3].answers[3] = u"\u04301"_s; }, { Field::Answer, 3, 3 },
            "Въпрос №4: отговор 1 „a1“ и отговор 4 „а1“ изглеждат еднакво, но отговор 4 има кирилска буква "
            "„а“ в началото, а отговор 1 – латинска буква „a“." },
        BrokenCase { "AnswerOfTwoLines", [](BankFile &b) { b.questions[0].answers[2] = u"a\n3"_s; },
            { Field::Answer, 0, 2 },
            "Въпрос №1, отговор 3: знак за нов ред на позиция 2; отговорът трябва да е на един ред, както го "
            "показва полето му в редактора." },
        BrokenCase { "SameAnswerTwice", [](BankFile &b) { b.questions[3].answers[3] = u"a1"_s; },
            { Field::Answer, 3, 3 },
            "Въпрос №4: отговор 4 „a1“ е същият като отговор 1; ученикът не може да ги различи." },
        BrokenCase { "NoKey", [](BankFile &b) { b.questions[2].key.reset(); }, { Field::Key, 2, -1 },
            "Въпрос №3: липсва верният отговор." },
        BrokenCase { "KeyOfNoAnswer", [](BankFile &b) { b.questions[0].key = u"a2 "_s; },
            { Field::Key, 0, -1 },
            "Въпрос №1: верният отговор „a2 “ не съвпада знак по знак с нито един от отговорите; изглежда "
            "като отговор 2 „a2“, но верният отговор има интервал в края." },
        BrokenCase { "ExplanationLineOfAJoiner",
            [](BankFile &b) { b.questions[3].explanation[1] = u"\u2060"_s; }, { Field::Explanation, 3, 1 },
            "Въпрос №4, решение, ред 2: няма нито един видим знак, а само невидим знак." }),
    [](const auto &info) { return std::string(info.param.name); });

// These rows change the figure of question 1, reported as "Въпрос №2". A 300 × 100 picture is
// wider than the 225 × 137 box, while the 200 × 130 picture in fullBank fits.
INSTANTIATE_TEST_SUITE_P(Figures, FaultPlace,
    ::testing::Values(BrokenCase { "Missing",
                          [](BankFile &b) {
                              // With the bytes cleared, the folder holds no gone.jpg, so opening
                              // reports the figure as missing.
                              b.questions[1].figureFile = u"gone.jpg"_s;
                              b.questions[1].figureBytes.clear();
                          },
                          { Field::Figure, 1, -1 }, "Въпрос №2: чертежът „gone.jpg“ липсва." },
        BrokenCase { "Png",
            [](BankFile &b) {
                b.questions[1].figureFile = u"figure.png"_s;
                b.questions[1].figureBytes.clear();
            },
            { Field::Figure, 1, -1 }, "Въпрос №2: чертежът „figure.png“ не е картина във формат JPEG.",
            [](const QString &folder) {
                // Only the 8-byte PNG signature is written, so the file exists but is not JPEG.
                // This gives a format fault rather than a missing one.
                EditorFixture::writeFile(
                    QDir(folder).filePath(u"figure.png"_s), QByteArray("\x89PNG\r\n\x1A\n", 8));
            } },
        BrokenCase { "DrawnBeyondTheBox",
            [](BankFile &b) { b.questions[1].figureBytes = JpegFixture::jpeg(QSize(300, 100)); },
            { Field::Figure, 1, -1 },
            "Въпрос №2: чертежът „figure.jpg“ е 300 × 100 точки и рисува и извън полето за чертежа, което "
            "показва "
            "само горните леви 225 × 137 точки от него; смалете или изрежете картината, така че рисунката да "
            "се "
            "побере в 225 × 137 точки." },
        BrokenCase { "NameOutOfTheFolder",
            [](BankFile &b) {
                // A name that leads out of the test's folder is refused for its form alone.
                b.questions[1].figureFile = u"../figure.jpg"_s;
                b.questions[1].figureBytes.clear();
            },
            { Field::Figure, 1, -1 },
            "Въпрос №2: чертежът „../figure.jpg“ трябва да е име на файл в папката на теста, от латински "
            "букви, "
            "цифри, „-“, „_“ и „.“, без „.“ в началото." },
        BrokenCase { "NoWordsForIt", [](BankFile &b) { b.questions[1].figureText.clear(); },
            { Field::FigureText, 1, -1 },
            "Въпрос №2: чертежът „figure.jpg“ няма описание с думи за ученик, който не вижда чертежа." }),
    [](const auto &info) { return std::string(info.param.name); });

// The faults follow the teacher's typing, and a fault's message names the
// question by where it stands now.
TEST(LiveFaults, ComeAndGoWithTheEdits)
{
    EditorFixture::OpenTest test;
    EditorModel &model = test.model;
    ASSERT_TRUE(model.canExport()) << model.exportBlockers().join(u'\n').toStdString();
    // told counts checksChanged signals, to show that the signal follows changes in the faults.
    int told = 0;
    QObject::connect(&model, &EditorModel::checksChanged, &model, [&told] { ++told; });

    // Emptying answer 0 of question 2 raises one fault and sends one signal.
    model.setAnswerText(2, 0, QString());
    EXPECT_EQ(model.faultsAt({ Field::Answer, 2, 0 }),
        QStringList { u"Въпрос №3, отговор 1: отговорът е празен или само от интервали."_s });
    EXPECT_EQ(model.faultsOfQuestion(2).size(), 1);
    EXPECT_FALSE(model.canExport());
    EXPECT_EQ(told, 1);

    // Moving question 2 to the front moves its fault too and renumbers its message to №1. The
    // changed fault list sends a second signal.
    model.moveQuestion(2, 0);
    EXPECT_EQ(model.faultsAt({ Field::Answer, 0, 0 }),
        QStringList { u"Въпрос №1, отговор 1: отговорът е празен или само от интервали."_s });
    EXPECT_TRUE(model.faultsOfQuestion(2).isEmpty());
    EXPECT_EQ(told, 2);

    // The title edit leaves the faults as they were and sends no signal.
    model.setTitle(u"Ъгли"_s);
    EXPECT_EQ(told, 2);

    // Restoring the answer clears the last fault and sends the third signal.
    model.setAnswerText(0, 0, u"a1"_s);
    EXPECT_TRUE(model.canExport()) << model.exportBlockers().join(u'\n').toStdString();
    EXPECT_EQ(told, 3);
}

// A test with faults is work in progress: it is saved as it is.
TEST(LiveFaults, DoNotKeepATestFromBeingSaved)
{
    EditorFixture::OpenTest test;
    // The question inserted at index 4 makes the test fail the checks. Save still writes it, and
    // reading the folder back gives the same bank file.
    test.model.insertQuestion(4);
    ASSERT_FALSE(test.model.canExport());
    ASSERT_EQ(test.model.save(test.folder()).toStdString(), "");
    EXPECT_EQ(readBankFolder(test.folder()).file, test.model.bankFile());
}

TEST(LiveFaults, OfANewTestNameWhatIsMissing)
{
    EditorModel model;
    // A new model has no title and one question, so two blockers are listed, the title first.
    EXPECT_EQ(model.exportBlockers(),
        (QStringList { u"Липсва заглавието на теста или е само от интервали."_s,
            u"Тестът трябва да има от 3 до 29 въпроса заедно с копието за проверка за налучкване, а има 1."_s }));
}

TEST(LiveWarnings, StandBesideTheirFields)
{
    BankFile bank = EditorFixture::smallBank();
    // Figure words on question 3, which has no figure, are only a warning, so export stays
    // allowed.
    bank.questions[3].figureText = u"Триъгълник"_s;
    EditorFixture::OpenTest test(bank);
    EXPECT_TRUE(test.model.canExport());
    EXPECT_EQ(test.model.warningsAt({ Field::FigureText, 3, -1 }),
        QStringList { u"Въпрос №4: описанието на чертежа няма да се използва, защото въпросът няма чертеж; "
                      "добавете чертеж или изтрийте описанието."_s });
    // Removing one of the four questions leaves 3 positions, a count at which questions are not
    // shuffled. That warning stands at the bank as a whole.
    test.model.removeQuestion(0);
    EXPECT_EQ(test.model.warningsAt({ Field::Bank, -1, -1 }),
        QStringList {
            u"Тестът има 3 позиции (заедно с копието за проверка за налучкване, ако я има), а при 3, 4 "
            "и 6 позиции въпросите идват в един и същ ред при всяко пускане; разбъркват се само "
            "отговорите. Добавете или махнете въпрос, за да се разбъркват и въпросите."_s });
}

// The checks run after every keystroke, so they must take a small part of
// the time between two keys on a full test. Measured as processor time, which
// other programs on the machine do not stretch.
struct FullTest
{
    const char *name;
    // Builds the bank only when the test runs.
    std::function<BankFile()> bank;
};

class RecheckTime : public ::testing::TestWithParam<FullTest>
{
};

TEST_P(RecheckTime, IsAFewMillisecondsAnEdit)
{
    EditorFixture::OpenTest test(GetParam().bank());
    ASSERT_TRUE(test.opened.opened);
    constexpr int kEdits = 200;
    // std::clock measures the processor time of this process.
    const std::clock_t start = std::clock();
    for (int i = 0; i < kEdits; ++i)
        test.model.setQuestionText(i % test.model.questionCount(), u"Ъгъл x е %1°?"_s.arg(i));
    // Seconds of processor time per edit. For example, 2 s over 200 edits is 0.01 s, under the
    // 0.02 s bound.
    const double perEdit = double(std::clock() - start) / CLOCKS_PER_SEC / kEdits;
    std::cout << GetParam().name << ": " << perEdit * 1000
              << " ms of processor time an edit, checks included\n";
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    // Sanitizer and unoptimized builds get ten times the room: 200 ms instead of 20 ms.
    constexpr double kBound = 0.2;
#else
    constexpr double kBound = 0.02;
#endif
    EXPECT_LT(perEdit, kBound);
}

// Builds 29 questions, the most the count rule allows. Each has a long text, answers of its own, a
// 200 × 130 figure that fits the box, figure words and ten more explanation lines, so every check
// has work on every question.
BankFile fullBank()
{
    BankFile bank = Fixture::bank(29);
    for (BankQuestion &question : bank.questions) {
        question = Fixture::question(
            u"Въпрос с достатъчно дълъг текст, за да прилича на истински. "_s.repeated(3), 5, 3);
        question.figureFile = u"figure.jpg"_s;
        question.figureBytes = JpegFixture::jpeg(QSize(200, 130));
        question.figureText = u"Триъгълник ABC с ъглополовящата на ъгъл A и височината от върха C."_s;
        for (int line = 0; line < 10; ++line)
            question.explanation << u"Ред %1 от решението: ъгъл ACB = 180° - ъгъл BAC - ъгъл ABC;"_s.arg(
                line);
    }
    return bank;
}

// Shipped reads the test shipped with the program, and the second row is the built worst case.
INSTANTIATE_TEST_SUITE_P(Banks, RecheckTime,
    ::testing::Values(FullTest { "Shipped", [] { return readBankFolder(Fixture::shippedFolder()).file; } },
        FullTest { "TwentyNineQuestionsOfFiveAnswers", fullBank }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
