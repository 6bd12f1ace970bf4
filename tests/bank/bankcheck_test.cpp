// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankcheck.h"
#include "bank/bankloader.h"
#include "support/bankfixture.h"
#include "support/largebank.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Each broken bank goes through bank.json, as a teacher's would, and must be
// refused with exactly one message.
struct BrokenBank
{
    // The suffix of the generated test name; within one instantiation the names must be unique and
    // made of letters, digits and underscores.
    const char *name;
    // Applied to the fixture bank before it is written to disk.
    std::function<void(BankFile &)> breakIt;
    // The one message expected, compared whole as UTF-8.
    const char *fault;
};

class RefusedBank : public ::testing::TestWithParam<BrokenBank>
{
};

TEST_P(RefusedBank, IsRefusedWithItsOwnMessage)
{
    // Every case starts from the same five-question fixture, so the single fault expected is the
    // one caused by the case's own change.
    BankFile file = Fixture::bank(5);
    GetParam().breakIt(file);
    // Writes the bank to a folder, so that loadBank reads it from disk as a teacher's bank would
    // be read, rather than checking the BankFile directly.
    const Fixture::Folder folder(file);
    const BankLoad load = loadBank(folder.path());
    EXPECT_EQ(load.bank, nullptr);
    // ASSERT stops the test when the count is off, so first() below never runs on an empty list;
    // the joined faults show what came instead.
    ASSERT_EQ(load.faults.size(), 1) << load.faults.join(u'\n').toStdString();
    EXPECT_EQ(load.faults.first().toStdString(), GetParam().fault);
}

// Counts run from 3 to 29 positions with the copy and from 2 to 5 answers per question; messages
// number questions from 1 while the code indexes from 0. Example: bank(29) with the guessing
// switch '1' makes 29 + 1 = 30 positions, one over the limit.
INSTANTIATE_TEST_SUITE_P(Limits, RefusedBank,
    ::testing::Values(
        BrokenBank { "TwoQuestions", [](BankFile &b) { b.questions.resize(2); },
            "Тестът трябва да има от 3 до 29 въпроса заедно с копието за проверка за налучкване, а "
            "има 2." },
        BrokenBank { "TwentyEightQuestionsAndTheCopy",
            [](BankFile &b) { b = Fixture::bank(29, Fixture::settings('0', '1')); },
            "Тестът трябва да има от 3 до 29 въпроса заедно с копието за проверка за налучкване, а "
            "има 30." },
        BrokenBank { "OneAnswer", [](BankFile &b) { b.questions[1].answers = { u"a2"_s }; },
            "Въпрос №2: има 1 отговор, а трябва да са от 2 до 5." },
        BrokenBank { "SixAnswers", [](BankFile &b) { b.questions[4] = Fixture::question(u"Шест"_s, 6, 1); },
            "Въпрос №5: има 6 отговора, а трябва да са от 2 до 5." },
        BrokenBank {
            "NoKey", [](BankFile &b) { b.questions[0].key.reset(); }, "Въпрос №1: липсва верният отговор." },
        BrokenBank { "FiveSettingsRows", [](BankFile &b) { b.settings.removeLast(); },
            "Настройките трябва да са 6 реда, а са 5." },
        BrokenBank { "PhraseWithoutBlank",
            [](BankFile &b) {
                // The first switch of Fixture::settings is phrase mode (see Switches), and in that
                // mode every question text needs a '_' blank.
                b.settings = Fixture::settings('1');
                for (BankQuestion &q : b.questions)
                    q.text = u"Ъгълът е ___ градуса."_s;
                // Only the question at index 3 loses its blank, so the one fault names question
                // №4.
                b.questions[3].text = u"Ъгълът е прав."_s;
            },
            "Въпрос №4: в режим на фраза текстът трябва да съдържа празно място, означено с „_“." }),
    [](const auto &info) { return std::string(info.param.name); });

// The key must equal one answer character for character. When it differs only by something that
// cannot be seen (a blank, a no-break space, a combining mark, an invisible space), the message
// also names the answer it resembles and what differs; a case difference such as A2 gets no such
// hint. A long key is shortened in the message: 'дълъг ' × 20 is 120 characters, and the message
// shows the first 60 and then '…'.
INSTANTIATE_TEST_SUITE_P(Keys, RefusedBank,
    ::testing::Values(
        BrokenBank { "KeyWithoutTheSemicolonOfItsAnswer",
            [](BankFile &b) {
                // Each answer ends in ';' and the key does not; the difference is visible, so no
                // answer is named as a look-alike.
                b.questions[0].answers = { u"92°;"_s, u"108°;"_s, u"120°;"_s };
                b.questions[0].key = u"108°"_s;
            },
            "Въпрос №1: верният отговор „108°“ не съвпада знак по знак с нито един от отговорите." },
        BrokenBank { "KeyWithATrailingBlank", [](BankFile &b) { b.questions[2].key = u"a2 "_s; },
            "Въпрос №3: верният отговор „a2 “ не съвпада знак по знак с нито един от отговорите; изглежда "
            "като отговор 2 „a2“, но верният отговор има интервал в края." },
        BrokenBank { "KeyWithALeadingNoBreakSpace",
            [](BankFile &b) { b.questions[2].key = QChar(0x00A0) + u"a2"_s; },
            "Въпрос №3: верният отговор „\u00A0a2“ не съвпада знак по знак с нито един от отговорите; "
            "изглежда като отговор 2 „a2“, но верният отговор има неразделящ интервал в началото." },
        BrokenBank { "KeyDecomposedBesideItsComposedAnswer",
            [](BankFile &b) {
                b.questions[0].answers = { u"най-малък"_s, u"най-голям"_s };
                // U+0306 is a combining breve, and и followed by it draws as й; the message places
                // that pair at position 3 of the key.
                b.questions[0].key = u"наи\u0306-голям"_s;
            },
            "Въпрос №1: верният отговор „наи\u0306-голям“ не съвпада знак по знак с нито един от отговорите; "
            "изглежда като отговор 2 „най-голям“, но верният отговор има „и“ и отделен знак върху буквата на "
            "позиция 3, а отговорът – „й“." },
        BrokenBank { "KeyWithAZeroWidthSpace", [](BankFile &b) { b.questions[1].key = u"a\u200B2"_s; },
            "Въпрос №2: верният отговор „a<невидим интервал>2“ не съвпада знак по знак с нито един от "
            "отговорите; изглежда като отговор 2 „a2“, но верният отговор има невидим интервал на позиция "
            "2." },
        BrokenBank { "KeyInAnotherCase", [](BankFile &b) { b.questions[1].key = u"A2"_s; },
            "Въпрос №2: верният отговор „A2“ не съвпада знак по знак с нито един от отговорите." },
        BrokenBank { "LongKeyIsShortenedInTheMessage",
            [](BankFile &b) { b.questions[1].key = u"дълъг "_s.repeated(20); },
            "Въпрос №2: верният отговор „дълъг дълъг дълъг дълъг дълъг дълъг дълъг дълъг дълъг дълъг …“ не "
            "съвпада знак по знак с нито един от отговорите." },
        BrokenBank { "LongKeyIsCutBetweenCharacters",
            [](BankFile &b) {
                // 59 'x', then one character outside the BMP, stored as two UTF-16 units, then
                // 'yz'. The message keeps the first 60 characters with that character whole and
                // drops 'yz', so the cut never splits the pair.
                b.questions[1].key = QString(59, u'x') + QString::fromUcs4(U"\U0001F600", 1) + u"yz"_s;
            },
            "Въпрос №2: верният отговор "
            "„xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\U0001F600…“ не "
            "съвпада знак по знак с нито един от отговорите." },
        BrokenBank { "EmptyKey", [](BankFile &b) { b.questions[4].key = QString(); },
            "Въпрос №5: верният отговор е празен." }),
    [](const auto &info) { return std::string(info.param.name); });

// An empty text and one made only of spaces or tabs get the same message; for the key, EmptyKey
// and NoKey show that an empty key is told apart from a missing one.
INSTANTIATE_TEST_SUITE_P(EmptyContent, RefusedBank,
    ::testing::Values(BrokenBank { "NoQuestionText", [](BankFile &b) { b.questions[2].text.clear(); },
                          "Въпрос №3: липсва текстът на въпроса или е само от интервали." },
        BrokenBank { "QuestionTextOfBlanks", [](BankFile &b) { b.questions[2].text = u"  \t  "_s; },
            "Въпрос №3: липсва текстът на въпроса или е само от интервали." },
        BrokenBank { "EmptyAnswer", [](BankFile &b) { b.questions[1].answers[2].clear(); },
            "Въпрос №2, отговор 3: отговорът е празен или само от интервали." },
        BrokenBank { "AnswerOfBlanks", [](BankFile &b) { b.questions[1].answers[0] = u"   "_s; },
            "Въпрос №2, отговор 1: отговорът е празен или само от интервали." }),
    [](const auto &info) { return std::string(info.param.name); });

// An answer, a text or a title that draws nothing shows the pupil an empty
// box; its characters are named, since the teacher cannot see them either.
INSTANTIATE_TEST_SUITE_P(InvisibleTexts, RefusedBank,
    ::testing::Values(
        BrokenBank { "AnswerOfAZeroWidthSpace", [](BankFile &b) { b.questions[1].answers[0] = u"\u200B"_s; },
            "Въпрос №2, отговор 1: няма нито един видим знак, а само невидим интервал." },
        BrokenBank { "AnswerOfAHangulFiller",
            [](BankFile &b) { b.questions[1].answers[2] = u"\u3164\u3164"_s; },
            "Въпрос №2, отговор 3: няма нито един видим знак, а само празни корейски знаци." },
        BrokenBank { "AnswerOfANoncharacter", [](BankFile &b) { b.questions[3].answers[3] = u"\uFFFF"_s; },
            "Въпрос №4, отговор 4: няма нито един видим знак, а само несъществуващ знак." },
        BrokenBank { "AnswerOfPrivateUseCharacters",
            [](BankFile &b) { b.questions[0].answers[0] = u"\uE000\uF8FF\U000F0000"_s; },
            "Въпрос №1, отговор 1: няма нито един видим знак, а само знаци без общоприет вид." },
        BrokenBank { "AnswerOfAnUnassignedCharacter",
            [](BankFile &b) { b.questions[0].answers[2] = u"\u0378"_s; },
            "Въпрос №1, отговор 3: няма нито един видим знак, а само несъществуващ знак." },
        BrokenBank { "KeyAndItsAnswerOfAZeroWidthSpace",
            [](BankFile &b) {
                // The key equals its answer, so only the answer's fault is reported and the test's
                // count of one holds; compare KeyThatMatchesNothingIsAlsoCheckedAsAText, where a
                // key with no matching answer is also checked as a text.
                b.questions[4].answers[1] = u"\u200B"_s;
                b.questions[4].key = u"\u200B"_s;
            },
            "Въпрос №5, отговор 2: няма нито един видим знак, а само невидим интервал." },
        BrokenBank { "QuestionTextOfJoiners",
            [](BankFile &b) { b.questions[2].text = u"\u200B\u2060\u200B"_s; },
            "Въпрос №3, текст: няма нито един видим знак, а само невидими интервали и невидим знак." },
        BrokenBank { "QuestionTextOfBlanksAndABrailleBlank",
            [](BankFile &b) { b.questions[2].text = u" \u2800 "_s; },
            "Въпрос №3, текст: няма нито един видим знак, а само интервали и празен брайлов знак." },
        BrokenBank { "ExplanationLineOfAWordJoiner",
            [](BankFile &b) {
                // Explanation lines are numbered from 1 in messages; the first line is fine, and
                // only the second, holding nothing but a word joiner, is refused.
                b.questions[1].explanation = { u"първи"_s, u"\u2060"_s };
            },
            "Въпрос №2, решение, ред 2: няма нито един видим знак, а само невидим знак." },
        BrokenBank { "ExplanationLineOfBlanks",
            [](BankFile &b) {
                // A line made only of spaces is refused as having nothing visible, while an empty
                // explanation line passes (see TabsAndLineBreaks).
                b.questions[1].explanation = { u"   "_s, u"втори"_s };
            },
            "Въпрос №2, решение, ред 1: няма нито един видим знак, а само интервали." },
        BrokenBank { "TitleOfAFiller", [](BankFile &b) { b.settings[3] = u"\u3164"_s; },
            "Заглавието на теста: няма нито един видим знак, а само празен корейски знак." },
        BrokenBank { "EmptyTitle", [](BankFile &b) { b.settings[3].clear(); },
            "Липсва заглавието на теста или е само от интервали." },
        BrokenBank { "TitleOfBlanks", [](BankFile &b) { b.settings[3] = u" \t "_s; },
            "Липсва заглавието на теста или е само от интервали." }),
    [](const auto &info) { return std::string(info.param.name); });

// A direction mark lays a text out in another order than it is stored, so
// that the answer the pupil reads is not the one the key compares.
INSTANTIATE_TEST_SUITE_P(BidiControls, RefusedBank,
    ::testing::Values(
        BrokenBank { "RightToLeftOverrideInAKeyAndItsAnswer",
            [](BankFile &b) {
                // The override stands at position 1 of both the answer and the key; since the key
                // equals the answer, one fault is reported, at the answer. In the other cases the
                // position also counts from 1: 'Ъгъл ' is five characters, so the isolate is at 6.
                b.questions[0].answers[1] = u"\u202E;°801"_s;
                b.questions[0].key = u"\u202E;°801"_s;
            },
            "Въпрос №1, отговор 2: знак за посока на писането на позиция 1; с него прозорецът показва "
            "текста в друг ред, а не както е записан." },
        BrokenBank { "IsolateInTheQuestionText",
            [](BankFile &b) { b.questions[3].text = u"Ъгъл \u2067x\u2069 е?"_s; },
            "Въпрос №4, текст: знак за посока на писането на позиция 6; с него прозорецът показва "
            "текста в друг ред, а не както е записан." },
        BrokenBank { "LeftToRightMarkInAnExplanationLine",
            [](BankFile &b) { b.questions[2].explanation = { u"x\u200E"_s }; },
            "Въпрос №3, решение, ред 1: знак за посока на писането на позиция 2; с него прозорецът "
            "показва текста в друг ред, а не както е записан." },
        BrokenBank { "EmbeddingInTheTitle", [](BankFile &b) { b.settings[3] = u"Тест\u202A"_s; },
            "Заглавието на теста: знак за посока на писането на позиция 5; с него прозорецът показва "
            "текста в друг ред, а не както е записан." },
        BrokenBank { "ArabicLetterMarkInTheNote", [](BankFile &b) { b.note = { u"\u061Cбележка"_s }; },
            "Бележка, ред 1: знак за посока на писането на позиция 1; с него прозорецът показва "
            "текста в друг ред, а не както е записан." }),
    [](const auto &info) { return std::string(info.param.name); });

// Two answers that the window draws alike: the pupil sees one answer twice
// and cannot tell which of them counts.
INSTANTIATE_TEST_SUITE_P(LookAlikeAnswers, RefusedBank,
    ::testing::Values(
        BrokenBank { "TrailingBlanks",
            [](BankFile &b) {
                // Answer 4 carries two more spaces than answer 2, the key; the fault stands at the
                // later answer and says how many spaces there are.
                b.questions[0].answers = { u"92°;"_s, u"108°;"_s, u"120°;"_s, u"108°;  "_s };
                b.questions[0].key = u"108°;"_s;
            },
            "Въпрос №1: отговор 2 „108°;“ и отговор 4 „108°;  “ изглеждат еднакво, но отговор 4 има два "
            "интервала в края." },
        BrokenBank { "LeadingTab", [](BankFile &b) { b.questions[1].answers[3] = u"\ta1"_s; },
            "Въпрос №2: отговор 1 „a1“ и отговор 4 „<знак за табулация>a1“ изглеждат еднакво, но отговор 4 "
            "има знак за табулация в началото." },
        BrokenBank { "ComposedAndDecomposed",
            [](BankFile &b) {
                // A composed й against и plus a combining breve: they draw alike but hold
                // different characters, and the message spells out what differs at position 3.
                b.questions[2].answers = { u"най-голям"_s, u"наи\u0306-голям"_s, u"a2"_s };
            },
            "Въпрос №3: отговор 1 „най-голям“ и отговор 2 „наи\u0306-голям“ изглеждат еднакво, но отговор 2 "
            "има „и“ и отделен знак върху буквата на позиция 3, а отговор 1 – „й“." },
        BrokenBank { "WholeWordDecomposed",
            [](BankFile &b) {
                // Six decomposed letters make twelve pieces; the message names the first eight,
                // four letter-and-mark pairs, and then '…'.
                b.questions[3].answers[2] = u"йййййй"_s;
                b.questions[3].answers[3] = u"и\u0306и\u0306и\u0306и\u0306и\u0306и\u0306"_s;
            },
            "Въпрос №4: отговор 3 „йййййй“ и отговор 4 „и\u0306и\u0306и\u0306и\u0306и\u0306и\u0306“ "
            "изглеждат еднакво, но отговор 4 има „и“, отделен знак върху буквата, „и“, отделен знак върху "
            "буквата, „и“, отделен знак върху буквата, „и“, отделен знак върху буквата, …, а отговор 3 – "
            "„йййййй“." },
        BrokenBank { "SoftHyphen", [](BankFile &b) { b.questions[3].answers[2] = u"a\u00AD1"_s; },
            "Въпрос №4: отговор 1 „a1“ и отговор 3 „a<невидим знак за пренасяне>1“ изглеждат еднакво, но "
            "отговор 3 има невидим знак за пренасяне на позиция 2." }),
    [](const auto &info) { return std::string(info.param.name); });

// Answers of characters that are others but look the same, by Unicode's
// confusables data: the pupil sees one answer twice, and the message names
// what each of them is.
INSTANTIATE_TEST_SUITE_P(ConfusableAnswers, RefusedBank,
    ::testing::Values(
        BrokenBank { "LatinAndCyrillicLetters",
            [](BankFile &b) {
                // Latin A and B against Cyrillic А and В. The key becomes a3 because the new
                // answers no longer hold the fixture's key a2 (see ReportsEveryFaultAtOnce), which
                // would be a second fault.
                b.questions[0].answers = { u"AB"_s, u"АВ"_s, u"a3"_s };
                b.questions[0].key = u"a3"_s;
            },
            "Въпрос №1: отговор 1 „AB“ и отговор 2 „АВ“ изглеждат еднакво, но отговор 2 има кирилски букви "
            "„АВ“, а отговор 1 – латински букви „AB“." },
        BrokenBank { "OneLetterOfAnotherAlphabet",
            [](BankFile &b) {
                // Only the last letter is of another alphabet, so the message says where it is, at
                // the end; a2 stays among the answers, so the key still matches.
                b.questions[1].answers = { u"ъгъл A"_s, u"a2"_s, u"ъгъл А"_s };
            },
            "Въпрос №2: отговор 1 „ъгъл A“ и отговор 3 „ъгъл А“ изглеждат еднакво, но отговор 3 има "
            "кирилска буква „А“ в края, а отговор 1 – латинска буква „A“." },
        BrokenBank { "DegreeAndOrdinal",
            [](BankFile &b) {
                // Degree sign U+00B0 against masculine ordinal indicator U+00BA, which differ only
                // at the end.
                b.questions[2].answers = { u"90°"_s, u"a2"_s, u"90º"_s };
            },
            "Въпрос №3: отговор 1 „90°“ и отговор 3 „90º“ изглеждат еднакво, но отговор 3 има знак за "
            "пореден номер „º“ в края, а отговор 1 – знак за градус „°“." },
        BrokenBank { "HyphenAndMinus",
            [](BankFile &b) {
                // Hyphen-minus against U+2212 minus sign, which differ at the start.
                b.questions[3].answers = { u"-5"_s, u"a2"_s, u"−5"_s };
            },
            "Въпрос №4: отговор 1 „-5“ и отговор 3 „−5“ изглеждат еднакво, но отговор 3 има знак минус „−“ "
            "в началото, а отговор 1 – дефис „-“." },
        BrokenBank { "LetterAndTimesSign",
            [](BankFile &b) {
                // Latin x against multiplication sign U+00D7, which differ at position 2.
                b.questions[4].answers = { u"a2"_s, u"2x3"_s, u"2×3"_s };
            },
            "Въпрос №5: отговор 2 „2x3“ и отговор 3 „2×3“ изглеждат еднакво, но отговор 3 има знак за "
            "умножение „×“ на позиция 2, а отговор 2 – латинска буква „x“." },
        BrokenBank { "KeyOfLatinLettersBesideCyrillicAnswer",
            [](BankFile &b) {
                // The Latin key matches no answer but looks like the Cyrillic answer 1, so the
                // fault is a key mismatch with a hint; CD looks like neither.
                b.questions[0].answers = { u"АВ"_s, u"CD"_s };
                b.questions[0].key = u"AB"_s;
            },
            "Въпрос №1: верният отговор „AB“ не съвпада знак по знак с нито един от отговорите; изглежда "
            "като отговор 1 „АВ“, но верният отговор има латински букви „AB“, а отговорът – кирилски букви "
            "„АВ“." }),
    [](const auto &info) { return std::string(info.param.name); });

// The question box shows two lines and scrolls the rest; an answer stands on
// one line.
INSTANTIATE_TEST_SUITE_P(LineBreaks, RefusedBank,
    ::testing::Values(
        BrokenBank { "AnswerOfTwoLines", [](BankFile &b) { b.questions[0].answers[2] = u"a\n3"_s; },
            "Въпрос №1, отговор 3: знак за нов ред на позиция 2; отговорът трябва да е на един ред, както го "
            "показва полето му в редактора." },
        BrokenBank { "AnswerWithALineSeparator",
            [](BankFile &b) { b.questions[1].answers[2] = u"a3\u2028"_s; },
            "Въпрос №2, отговор 3: знак за нов ред на позиция 3; отговорът трябва да е на един ред, както го "
            "показва полето му в редактора." },
        BrokenBank { "QuestionOfThreeLines", [](BankFile &b) { b.questions[2].text = u"Ъгъл\nx\r\ny"_s; },
            "Въпрос №3, текст: текстът продължава до ред 3, а полето на въпроса показва 2 реда; ученикът "
            "вижда първите 2 и не разбира, че има още. Съберете въпроса в 2 реда." },
        BrokenBank { "QuestionWhoseRestIs300LinesDown",
            [](BankFile &b) {
                b.questions[3].text
                    = u"В триъгълника"_s + QString(300, u'\n') + u"ABC ъгъл A е 40°. Колко е B?"_s;
            },
            "Въпрос №4, текст: текстът продължава до ред 301, а полето на въпроса показва 2 реда; ученикът "
            "вижда първите 2 и не разбира, че има още. Съберете въпроса в 2 реда." }),
    [](const auto &info) { return std::string(info.param.name); });

// The same answer twice: the pupil sees two boxes alike and cannot tell which
// one is meant.
INSTANTIATE_TEST_SUITE_P(RepeatedAnswers, RefusedBank,
    ::testing::Values(
        BrokenBank { "TheKeyTwice", [](BankFile &b) { b.questions[2].answers[3] = u"a2"_s; },
            "Въпрос №3: отговор 4 „a2“ е същият като отговор 2; ученикът не може да ги различи." },
        BrokenBank { "AnswerWithItsTrailingBlankTwice",
            [](BankFile &b) {
                // Two answers alike down to the trailing blank are a repeat, not a look-alike; the
                // fault stands at answer 3 and points back to answer 1.
                b.questions[0].answers[0] = u"88° "_s;
                b.questions[0].answers[2] = u"88° "_s;
            },
            "Въпрос №1: отговор 3 „88° “ е същият като отговор 1; ученикът не може да ги различи." }),
    [](const auto &info) { return std::string(info.param.name); });

// C0 controls, DEL and C1 controls such as U+0085 are refused in every text, with a position
// counted from 1; the message allows only line feed and tab, while TabsAndLineBreaks shows a \r\n
// passing as well.
INSTANTIATE_TEST_SUITE_P(ControlCharacters, RefusedBank,
    ::testing::Values(
        BrokenBank { "NulInAnAnswer", [](BankFile &b) { b.questions[0].answers[2] += QChar(0); },
            "Въпрос №1, отговор 3: управляващ знак на позиция 3; в текст са позволени само нов ред и "
            "табулация." },
        BrokenBank { "BellInTheQuestionText",
            [](BankFile &b) { b.questions[3].text = u"Ъгъл"_s + QChar(0x07) + u" x"_s; },
            "Въпрос №4, текст: управляващ знак на позиция 5; в текст са позволени само нов ред и "
            "табулация." },
        BrokenBank { "EscapeInAnExplanationLine",
            [](BankFile &b) {
                // The escape character opens the second line, so it is at position 1 there; the
                // first line is fine.
                b.questions[1].explanation = { u"първи"_s, QChar(0x1B) + u"[31mвтори"_s };
            },
            "Въпрос №2, решение, ред 2: управляващ знак на позиция 1; в текст са позволени само нов "
            "ред и табулация." },
        BrokenBank { "DeleteInTheTitle", [](BankFile &b) { b.settings[3] = u"Тест"_s + QChar(0x7F); },
            "Заглавието на теста: управляващ знак на позиция 5; в текст са позволени само нов ред и "
            "табулация." },
        BrokenBank { "NextLineInTheNote", [](BankFile &b) { b.note = { u"ред"_s + QChar(0x85) }; },
            "Бележка, ред 1: управляващ знак на позиция 4; в текст са позволени само нов ред и "
            "табулация." }),
    [](const auto &info) { return std::string(info.param.name); });

// The arguments of Fixture::settings are, in order, the switch characters for phrase mode, the
// guessing check, explanations and review buttons. Each switch line must end in 0 or 1, and the
// message quotes the whole line. A trailing space is named as a space, and an empty line
// (settings[4], the explanations line) is reported as empty.
INSTANTIATE_TEST_SUITE_P(Switches, RefusedBank,
    ::testing::Values(BrokenBank { "PhraseModeTwo", [](BankFile &b) { b.settings = Fixture::settings('2'); },
                          "Редът за режима на фраза „ЧЕО - фраза от 2 части - 2“: последният знак трябва да "
                          "е 0 (изключено) или 1 "
                          "(включено), а е „2“." },
        BrokenBank { "GuessingCheckTwo", [](BankFile &b) { b.settings = Fixture::settings('0', '2'); },
            "Редът за проверката за налучкване „Проверка за Тото - 2“: последният знак трябва да е 0 "
            "(изключено) или 1 "
            "(включено), а е „2“." },
        BrokenBank { "ExplanationsNine", [](BankFile &b) { b.settings = Fixture::settings('0', '0', '9'); },
            "Редът за решенията в прегледа „Дава описание - 9“: последният знак трябва да е 0 (изключено) "
            "или 1 "
            "(включено), а е „9“." },
        BrokenBank { "ReviewButtonsLetter",
            [](BankFile &b) { b.settings = Fixture::settings('0', '0', '0', 'x'); },
            "Редът за бутоните „Напред“ и „Назад“ в прегледа „Дава обяснения - x“: последният знак трябва да "
            "е 0 (изключено) или 1 "
            "(включено), а е „x“." },
        BrokenBank { "GuessingCheckWithATrailingBlank",
            [](BankFile &b) { b.settings[2] = u"Проверка за Тото - 1 "_s; },
            "Редът за проверката за налучкване „Проверка за Тото - 1 “: последният знак трябва да е 0 "
            "(изключено) или 1 (включено), а е интервал." },
        BrokenBank { "EmptySwitchLine", [](BankFile &b) { b.settings[4].clear(); },
            "Редът за решенията в прегледа „“: последният знак трябва да е 0 (изключено) или 1 (включено), а "
            "редът е "
            "празен." }),
    [](const auto &info) { return std::string(info.param.name); });

// Texts may hold up to 2000 characters, and a run without a space up to 200. 'ъгъл ' × 400 is
// exactly 2000, and one more 'x' makes 2001; a title with 300 hyphens shows that '-' does not end
// a run either.
INSTANTIATE_TEST_SUITE_P(LongTexts, RefusedBank,
    ::testing::Values(BrokenBank { "QuestionTextOver2000Characters",
                          [](BankFile &b) { b.questions[0].text = u"ъгъл "_s.repeated(400) + u'x'; },
                          "Въпрос №1, текст: текстът е дълъг 2001 знака, а може да е най-много 2000." },
        BrokenBank { "ExplanationLineOver2000Characters",
            [](BankFile &b) { b.questions[0].explanation = { u"a "_s.repeated(1001) }; },
            "Въпрос №1, решение, ред 1: текстът е дълъг 2002 знака, а може да е най-много 2000." },
        BrokenBank { "AnswerWithA201CharacterRun",
            [](BankFile &b) { b.questions[1].answers[3] = u"ab "_s + QString(201, u'ж'); },
            "Въпрос №2, отговор 4: 201 знака подред без интервал, от позиция 4; прозорецът може да пренесе "
            "на нов ред най-много 200." },
        BrokenBank { "NoBreakSpaceDoesNotBreakARun",
            [](BankFile &b) {
                // 100 + 1 + 100 = 201 characters from position 1, with the no-break space counted
                // inside the run; the trailing plain space ends it.
                b.questions[1].text = QString(100, u'x') + QChar(0x00A0) + QString(100, u'x') + u' ';
            },
            "Въпрос №2, текст: 201 знака подред без интервал, от позиция 1; прозорецът може да пренесе на "
            "нов ред най-много 200." },
        BrokenBank { "TitleWithARunAtItsEnd",
            [](BankFile &b) { b.settings[3] = u"Тест "_s + QString(300, u'-'); },
            "Заглавието на теста: 300 знака подред без интервал, от позиция 6; прозорецът може да пренесе на "
            "нов ред най-много 200." }),
    [](const auto &info) { return std::string(info.param.name); });

// What the run reads must mean what the teacher sees; these banks are at or
// inside every limit above.
struct AcceptedContent
{
    // The suffix of the generated test name.
    const char *name;
    // Applied to the fixture bank; the result must load with neither faults nor warnings.
    std::function<void(BankFile &)> changeIt;
};

class AcceptedBank : public ::testing::TestWithParam<AcceptedContent>
{
};

TEST_P(AcceptedBank, LoadsWithoutFaultOrWarning)
{
    // This is the fixture RefusedBank uses, so any fault or warning here comes from the case's
    // change.
    BankFile file = Fixture::bank(5);
    GetParam().changeIt(file);
    const Fixture::Folder folder(file);
    const BankLoad load = loadBank(folder.path());
    // Unlike a refused bank, an accepted one yields a bank object.
    EXPECT_NE(load.bank, nullptr);
    EXPECT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
    EXPECT_TRUE(load.warnings.isEmpty()) << load.warnings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Limits, AcceptedBank,
    ::testing::Values(AcceptedContent { "KeyWithTheTrailingBlanksOfItsAnswer",
                          [](BankFile &b) {
                              // The key repeats the answer's two trailing spaces exactly, so it
                              // matches, unlike KeyWithATrailingBlank, where the key has a blank
                              // its answer lacks.
                              b.questions[2].answers[1] = u"88°30\";  "_s;
                              b.questions[2].key = u"88°30\";  "_s;
                          } },
        AcceptedContent { "TabsAndLineBreaks",
            [](BankFile &b) {
                // A tab, a \r\n and a \n inside a question all pass, as does an empty explanation
                // line.
                b.questions[0].text = u"Ъгъл\tx\r\nи y\n"_s;
                b.questions[0].explanation = { u"a\tb"_s, QString() };
            } },
        AcceptedContent { "QuestionOfTwoLinesAndEmptyOnesAfter",
            [](BankFile &b) { b.questions[1].text = u"\u0412 триъгълника ABC\u2029ъгъл A е?\n\n\r\n"_s; } },
        AcceptedContent { "AnswersOfTwoAlphabetsThatLookApart",
            [](BankFile &b) {
                // Latin AB beside Cyrillic АБ: Б does not look like B, so the two are not
                // confusable; 90° and 90 differ visibly too.
                b.questions[0].answers = { u"AB"_s, u"\u0410\u0411"_s, u"90°"_s, u"90"_s };
                b.questions[0].key = u"AB"_s;
            } },
        AcceptedContent { "InvisibleCharactersBesideVisibleOnes",
            [](BankFile &b) {
                // A soft hyphen, a no-break space and a word joiner next to visible characters
                // pass; texts are refused only when nothing in them is visible.
                b.questions[0].text = u"Ъгъ\u00ADлът при върха\u00A0A е?"_s;
                b.questions[0].answers[0] = u"60\u2060°"_s;
                // и with a combining breve, standing alone, is a visible answer.
                b.questions[1].answers[0] = u"\u0438\u0306"_s;
            } },
        AcceptedContent {
            "Exactly2000Characters", [](BankFile &b) { b.questions[0].text = u"ъгъл "_s.repeated(400); } },
        AcceptedContent { "RunOfExactly200",
            [](BankFile &b) {
                // Two runs of exactly 200 ж around ' a ' pass, so the 200 limit includes 200
                // itself.
                b.questions[0].answers[3] = QString(200, u'ж') + u" a "_s + QString(200, u'ж');
            } },
        AcceptedContent { "EverySwitchOn",
            [](BankFile &b) {
                // All four switches are on; phrase mode needs a '_' in each text, and with the
                // guessing check the five questions make six positions.
                b.settings = Fixture::settings('1', '1', '1', '1');
                for (BankQuestion &q : b.questions)
                    q.text = u"Ъгълът е ___ градуса."_s;
            } }),
    [](const auto &info) { return std::string(info.param.name); });

struct RunSize
{
    const char *name;
    // Questions stored in the bank, before any copy.
    int questions;
    // The guessing-check switch character passed to Fixture::settings.
    char guessing;
    // The expected run length: the stored questions, plus one when the switch is '1'.
    int runQuestions;
};

class AcceptedRunSize : public ::testing::TestWithParam<RunSize>
{
};

TEST_P(AcceptedRunSize, CountsTheCopyOnlyWhenTheCheckIsOn)
{
    const BankFile file = Fixture::bank(GetParam().questions, Fixture::settings('0', GetParam().guessing));
    // runQuestionCount works on the BankFile itself, with no load.
    EXPECT_EQ(runQuestionCount(file), GetParam().runQuestions);
    EXPECT_TRUE(checkBank(file).isEmpty()) << checkBank(file).join(u'\n').toStdString();
}

// Both ends of the 3 to 29 range, reached once without and once with the copy: 2 + 1 = 3 and 28 +
// 1 = 29.
INSTANTIATE_TEST_SUITE_P(Limits, AcceptedRunSize,
    ::testing::Values(RunSize { "ThreeWithoutCheck", 3, '0', 3 }, RunSize { "TwoAndTheCopy", 2, '1', 3 },
        RunSize { "TwentyNineWithoutCheck", 29, '0', 29 }, RunSize { "TwentyEightAndTheCopy", 28, '1', 29 }),
    [](const auto &info) { return std::string(info.param.name); });

// A pupil who cannot see a figure hears its description instead: a figure
// needs one, and it is checked as every other text of the bank.
struct FigureTextCase
{
    const char *name;
    // The figure's description, as UTF-8.
    const char *figureText;
    // The expected faults joined by newlines; an empty string means checkBank reports none.
    const char *fault;
};

class FigureTextCheck : public ::testing::TestWithParam<FigureTextCase>
{
};

TEST_P(FigureTextCheck, FaultsAsATeacherReadsThem)
{
    BankFile file = Fixture::bank(4);
    // Question index 2 appears as №3 in messages.
    file.questions[2].figureFile = u"f.jpg"_s;
    file.questions[2].figureText = QString::fromUtf8(GetParam().figureText);
    EXPECT_EQ(checkBank(file).join(u'\n').toStdString(), GetParam().fault);
}

// A description made only of blanks counts as missing. Invisible characters, direction marks,
// control characters and long runs get the same messages as in other texts, under the field name
// for the figure's description.
INSTANTIATE_TEST_SUITE_P(Figures, FigureTextCheck,
    ::testing::Values(FigureTextCase { "WithItsText", "Триъгълник ABC с ъгъл 60° при A", "" },
        FigureTextCase { "WithoutText", "",
            "Въпрос №3: чертежът „f.jpg“ няма описание с думи за ученик, който не вижда чертежа." },
        FigureTextCase { "WithBlanksForText", " \t ",
            "Въпрос №3: чертежът „f.jpg“ няма описание с думи за ученик, който не вижда чертежа." },
        FigureTextCase { "WithAZeroWidthSpaceForText", "\u200B",
            "Въпрос №3, описание на чертежа: няма нито един видим знак, а само невидим интервал." },
        FigureTextCase { "WithAnOverrideInItsText", "Ъгъл \u202Ex",
            "Въпрос №3, описание на чертежа: знак за посока на писането на позиция 6; с него "
            "прозорецът показва текста в друг ред, а не както е записан." },
        FigureTextCase { "WithABellInItsText", "Ъгъл\a x",
            "Въпрос №3, описание на чертежа: управляващ знак на позиция 5; в текст са позволени "
            "само нов ред и табулация." },
        FigureTextCase { "WithARunOf201Characters",
            "Ъгъл "
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxx"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxx"
            "x",
            "Въпрос №3, описание на чертежа: 201 знака подред без интервал, от позиция 6; прозорецът може да "
            "пренесе на нов ред най-много 200." }),
    [](const auto &info) { return std::string(info.param.name); });

// A description without its figure is never heard; most likely the teacher
// forgot to name the figure.
TEST(BankWarning, FigureTextWithoutAFigure)
{
    BankFile file = Fixture::bank(3);
    file.questions[1].figureText = u"Триъгълник ABC"_s;
    // A description without a figure is no fault: checkBank stays empty while bankWarnings names
    // it.
    EXPECT_TRUE(checkBank(file).isEmpty()) << checkBank(file).join(u'\n').toStdString();
    EXPECT_EQ(bankWarnings(file).join(u'\n').toStdString(),
        "Въпрос №2: описанието на чертежа няма да се използва, защото въпросът няма чертеж; добавете чертеж "
        "или изтрийте описанието.");
}

TEST(RefusedBank, ReportsEveryFaultAtOnce)
{
    // Several faults at once: checking goes on past the first, with faults about the whole bank
    // first (settings, then length) and then each question in order.
    BankFile file = Fixture::bank(2);
    file.settings.removeLast();
    file.questions[0].answers.clear();
    file.questions[1].key.reset();
    // Question 1, with its answers cleared, reports both the count and its key a2 matching
    // nothing; with no answers there is nothing to name as a look-alike.
    const QStringList expected = {
        u"Настройките трябва да са 6 реда, а са 5."_s,
        u"Тестът трябва да има от 3 до 29 въпроса заедно с копието за проверка за налучкване, а има 2."_s,
        u"Въпрос №1: има 0 отговора, а трябва да са от 2 до 5."_s,
        u"Въпрос №1: верният отговор „a2“ не съвпада знак по знак с нито един от отговорите."_s,
        u"Въпрос №2: липсва верният отговор."_s,
    };
    EXPECT_EQ(checkBank(file).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST(RefusedBank, KeyThatMatchesNothingIsAlsoCheckedAsAText)
{
    BankFile file = Fixture::bank(3);
    // A NUL appended to the key gives two faults: the mismatch, hinting that it is a2 with a
    // control character at the end, and the key checked as a text, at position 3.
    file.questions[0].key = u"a2"_s + QChar(0);
    const QStringList expected = {
        u"Въпрос №1: верният отговор „a2<управляващ знак>“ не съвпада знак по знак с нито един от "
        "отговорите; изглежда като отговор 2 „a2“, но верният отговор има управляващ знак в края."_s,
        u"Въпрос №1, верен отговор: управляващ знак на позиция 3; в текст са позволени само нов ред и "
        "табулация."_s,
    };
    EXPECT_EQ(checkBank(file).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// Each repeat stands beside the later answer, so that the teacher mends that
// one and keeps the first.
TEST(RefusedBank, RepeatedAnswersStandBesideTheLaterOfEachTwo)
{
    BankFile file = Fixture::bank(4);
    // 60° three times and a2 twice: answers 3, 4 and 5 are faulted, each pointing to the first
    // answer of its kind, so answer 5 points to answer 1, not answer 3.
    file.questions[2].answers = { u"60°"_s, u"a2"_s, u"60°"_s, u"a2"_s, u"60°"_s };
    const Fixture::Folder folder(file);
    const BankLoad load = loadBank(folder.path());
    EXPECT_EQ(load.bank, nullptr);
    EXPECT_TRUE(load.warnings.isEmpty()) << load.warnings.join(u'\n').toStdString();
    // A place holds the field, the question index and the answer index, both from 0, while
    // messages count from 1: {Answer, 2, 4} is question 3, answer 5.
    const QList<BankFault> expected = {
        { { BankPlace::Field::Answer, 2, 2 },
            u"Въпрос №3: отговор 3 „60°“ е същият като отговор 1; ученикът не може да ги различи."_s },
        { { BankPlace::Field::Answer, 2, 3 },
            u"Въпрос №3: отговор 4 „a2“ е същият като отговор 2; ученикът не може да ги различи."_s },
        { { BankPlace::Field::Answer, 2, 4 },
            u"Въпрос №3: отговор 5 „60°“ е същият като отговор 1; ученикът не може да ги различи."_s },
    };
    EXPECT_EQ(placedBankFaults(file), expected) << checkBank(file).join(u'\n').toStdString();
    // loadBank reports the same messages as placedBankFaults, in the same order, without the
    // places.
    EXPECT_EQ(load.faults, faultMessages(expected));
}

// A blank answer is refused as blank, and once is enough.
TEST(RefusedBank, BlankAnswersAreNotAlsoRepeats)
{
    BankFile file = Fixture::bank(3);
    file.questions[1].answers[0] = u"  "_s;
    // Two identical blank answers: each is reported as blank, and no repeat fault is added for the
    // pair.
    file.questions[1].answers[3] = u"  "_s;
    const QStringList expected = {
        u"Въпрос №2, отговор 1: отговорът е празен или само от интервали."_s,
        u"Въпрос №2, отговор 4: отговорът е празен или само от интервали."_s,
    };
    EXPECT_EQ(checkBank(file).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST(BankWarning, AnswersThatDifferOnlyInBlanksAreNotIdentical)
{
    BankFile file = Fixture::bank(3);
    // Only bankWarnings is checked here: answers that differ by one trailing space raise no
    // warning.
    file.questions[0].answers = { u"87;"_s, u"87; "_s, u"a2"_s };
    EXPECT_TRUE(bankWarnings(file).isEmpty()) << bankWarnings(file).join(u'\n').toStdString();
}

// Searching each answer among the ones before it took 27 s over the first of
// these questions.
struct LargeQuestion
{
    const char *name;
    // The answer text for each row, from 0.
    std::function<QString(int)> answer;
    // The expected fault count, given the number of answers.
    std::function<qsizetype(int)> faults;
    // The expected warning count, given the number of answers.
    std::function<qsizetype(int)> warnings;
};

class LargeBank : public ::testing::TestWithParam<LargeQuestion>
{
};

TEST_P(LargeBank, IsCheckedInTimeLinearInItsSize)
{
    BankFile file = Fixture::bank(3);
    // The answers of question index 1 are replaced by count generated ones.
    QStringList &answers = file.questions[1].answers;
    answers.clear();
    // LargeBankSize::items decides the size used from the 100000 asked for.
    const int count = LargeBankSize::items(100000);
    for (int row = 0; row < count; ++row)
        answers << GetParam().answer(row);
    // The key is set to the first answer, so that it always matches and adds no fault.
    file.questions[1].key = answers.first();

    // std::clock measures processor time, here of the two checks alone, against
    // LargeBankSize::kBound.
    const std::clock_t start = std::clock();
    const QStringList faults = checkBank(file);
    const QStringList warnings = bankWarnings(file);
    EXPECT_LT(std::clock() - start, LargeBankSize::kBound);
    ASSERT_FALSE(faults.isEmpty());
    // The answer-count fault comes first in the list.
    EXPECT_EQ(faults.first().toStdString(),
        u"Въпрос №2: има %1 отговора, а трябва да са от 2 до 5."_s.arg(count).toStdString());
    EXPECT_EQ(faults.size(), GetParam().faults(count));
    EXPECT_EQ(warnings.size(), GetParam().warnings(count));
}

// All different gives the count fault alone. All the same gives the count fault plus one repeat
// for every answer after the first, count in all. Pairs 'aN' and 'aN ' give one fault per pair: 6
// answers, a0, a0 , a1, a1 , a2, a2 , give 1 + 3 = 4. No case gives a warning.
INSTANTIATE_TEST_SUITE_P(Limits, LargeBank,
    ::testing::Values(LargeQuestion { "AllDifferent", [](int row) { return u"a%1"_s.arg(row); },
                          [](int) { return 1; }, [](int) { return 0; } },
        LargeQuestion { "AllTheSame", [](int) { return u"a"_s; }, [](int answers) { return answers; },
            [](int) { return 0; } },
        LargeQuestion { "LookAlikePairs",
            [](int row) -> QString { return u"a%1"_s.arg(row / 2) + QString(row % 2, u' '); },
            [](int answers) { return 1 + answers / 2; }, [](int) { return 0; } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
