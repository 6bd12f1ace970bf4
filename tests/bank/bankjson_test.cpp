// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankjson.h"
#include "bank/bankloader.h"
#include "support/bankfixture.h"
#include "support/largebank.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Settings and one question that pass the check, for rows that break only
// one thing around them.
QByteArray bankAround(const QByteArray &question, const QByteArray &extraRoot = {})
{
    return QByteArray(R"({
  "settings": ["Настройки", "Фраза - 0", "Проверка - 1", "Тест", "Описание - 0", "Обяснения - 0"],)")
        + extraRoot + R"(
  "questions": [
    {"text": "Първи", "answers": ["a", "b"], "key": "a"},
    )" + question
        + R"(
  ]
})";
}

// One file that must be refused. The name becomes the test's suffix, and the fault is the exact
// text expected as the first fault.
struct BrokenJson
{
    const char *name;
    QByteArray json;
    std::string fault;
};

// Each row of the Syntax, Fields and Types suites below runs through the single test of this
// fixture.
class RefusedBankFile : public ::testing::TestWithParam<BrokenJson>
{
};

// A fault of form comes first; the limits checked after it may add their own
// consequences, such as a missing key after a key that is not a text.
TEST_P(RefusedBankFile, IsRefusedWithItsOwnMessageFirst)
{
    // The folder's bank.json holds exactly the row's bytes, so every line and column in the
    // expected fault counts from the first of them.
    const Fixture::Folder folder(GetParam().json);
    const BankLoad load = loadBank(folder.path());
    // On refusal there is no bank at all, not a partly filled one.
    EXPECT_EQ(load.bank, nullptr);
    // Checked with ASSERT before first() is read, so an empty fault list ends the test instead of
    // reading an element that does not exist.
    ASSERT_FALSE(load.faults.isEmpty());
    // Only the first fault is compared. Checks that run after a fault of form may add their own
    // consequences.
    EXPECT_EQ(load.faults.first().toStdString(), GetParam().fault);
}

// Lines and columns are counted in characters, so the Cyrillic letters before
// a fault do not push its column to their byte count.
INSTANTIATE_TEST_SUITE_P(Syntax, RefusedBankFile,
    ::testing::Values(BrokenJson { "MissingCommaAfterCyrillic",
                          R"({"questions": [{"text": "Ъгъл", "answers": ["a" "b"]}]})",
                          "bank.json, ред 1, знак 49: очаква се „,“ или „]“, а е „\"“." },
        BrokenJson { "TrailingCommaOnTheSecondLine", "{\n  \"settings\": [\"Настройки\",]\n}",
            "bank.json, ред 2, знак 28: излишна запетая преди „]“." },
        BrokenJson { "TrailingCommaInAnObject", "{\"questions\": [],\n}",
            "bank.json, ред 2, знак 1: излишна запетая преди „}“." },
        BrokenJson { "WindowsLineEnds", "{\r\n  \"note\": [\"бележка\"]\r\n  \"questions\": []\r\n}",
            "bank.json, ред 3, знак 3: очаква се „,“ или „}“, а е „\"“; липсва „,“ след ред 2?" },
        // Where the next item starts on a later line, the comma at the end of
        // the line before is named; on the same line, or before a closing
        // bracket's stand-in, only what was found.
        BrokenJson { "MissingCommaBetweenAnswerLines",
            "{\"questions\": [{\"answers\": [\n  \"55°;\"\n  \"70°;\"\n]}]}",
            "bank.json, ред 3, знак 3: очаква се „,“ или „]“, а е „\"“; липсва „,“ след ред 2?" },
        BrokenJson { "MissingCommaBeforeABlankLineAndAnObject",
            "{\"questions\": [\n  {\"text\": \"a\"}\n\n  {\"text\": \"b\"}\n]}",
            "bank.json, ред 4, знак 3: очаква се „,“ или „]“, а е „{“; липсва „,“ след ред 2?" },
        BrokenJson { "WrongCloserOnTheNextLine", "{\"note\": [\"a\"\n}",
            "bank.json, ред 2, знак 1: очаква се „,“ или „]“, а е „}“." },
        BrokenJson { "FieldNameWithoutQuotes",
            "{ settings: ", "bank.json, ред 1, знак 3: очаква се име на поле в кавички, а е „s“." },
        BrokenJson { "MissingColon", R"({"note" ["a"]})",
            "bank.json, ред 1, знак 9: очаква се „:“ след името на полето „note“, а е „[“." },
        BrokenJson { "UnclosedText", "{\"note\": [\"Ъгъл]}",
            "bank.json, ред 1, знак 18: текстът, започнат на ред 1, знак 11, не е затворен с „\"“." },
        BrokenJson { "LineBreakInText", "{\"note\": [\"Ъгъл]}\n",
            "bank.json, ред 1, знак 18: знак U+000A не може да стои направо в текст; запишете го с „\\“, "
            "например \\n или \\t." },
        BrokenJson { "RawTabInText", "{\"note\": [\"a\tb\"]}",
            "bank.json, ред 1, знак 13: знак U+0009 не може да стои направо в текст; запишете го с „\\“, "
            "например \\n или \\t." },
        BrokenJson { "UnknownEscape", R"({"note": ["ъ\q"]})",
            "bank.json, ред 1, знак 13: след „\\“ в текст може да стои само \", \\, /, b, f, n, r, t или u с "
            "четири шестнадесетични цифри, а е „q“." },
        BrokenJson { "ShortUnicodeEscape", R"({"note": ["\u00g0"]})",
            "bank.json, ред 1, знак 16: след \\u трябват четири шестнадесетични цифри, а е „g“." },
        BrokenJson { "HalfOfASurrogatePair", R"({"note": ["ab\ud83d"]})",
            "bank.json, ред 1, знак 14: U+D83D е половин знак без втората си половина." },
        BrokenJson { "LowHalfAlone", R"({"note": ["\ude00"]})",
            "bank.json, ред 1, знак 12: U+DE00 е половин знак без втората си половина." },
        BrokenJson { "NumberWithALeadingZero", R"({"note": [012]})",
            "bank.json, ред 1, знак 12: неправилно записано число." },
        BrokenJson { "NumberWithoutDigitsAfterThePoint", R"({"note": [1.]})",
            "bank.json, ред 1, знак 13: неправилно записано число." },
        BrokenJson { "BareWord", R"({"note": [да]})",
            "bank.json, ред 1, знак 11: очаква се стойност (текст в кавички, число, списък [ ] или обект { "
            "}), "
            "а е „д“." },
        BrokenJson { "MisspeltLiteral", R"({"note": [nul]})",
            "bank.json, ред 1, знак 11: непозната дума „nul“; текстът се пише в кавички." },
        BrokenJson { "TextAfterTheEnd", "{\"questions\": []}\n}",
            "bank.json, ред 2, знак 1: след края на данните има още текст: „}“." },
        BrokenJson { "EmptyFile", " \n ", "bank.json, ред 2, знак 2: файлът е празен." },
        BrokenJson { "CutShort", "{\"questions\": [",
            "bank.json, ред 1, знак 16: очаква се стойност (текст в кавички, число, списък [ ] или обект { "
            "}), "
            "а файлът свършва." },
        BrokenJson { "NotUtf8", "{\n  \"note\": [\"Ъгъл \xE0\"]}",
            "bank.json, ред 2, знак 18: байт, който не е знак в UTF-8; запишете файла в кодировка UTF-8." },
        BrokenJson { "OverlongUtf8", "{\"note\": [\"\xC0\xAF\"]}",
            "bank.json, ред 1, знак 12: байт, който не е знак в UTF-8; запишете файла в кодировка UTF-8." },
        BrokenJson { "FieldNameThatClearsTheTerminalBeforeAMissingColon", R"({"\u001b[2J" 1})",
            "bank.json, ред 1, знак 14: очаква се „:“ след името на полето „<управляващ знак>[2J“, а е "
            "„1“." },
        BrokenJson { "OverrideWhereAValueShouldBe", "{\"note\": [\u202E]}",
            "bank.json, ред 1, знак 11: очаква се стойност (текст в кавички, число, списък [ ] или обект "
            "{ }), а е знак U+202E." },
        BrokenJson { "NestedTooDeep", "{\"note\": " + QByteArray(70, '[') + QByteArray(70, ']') + "}",
            "bank.json, ред 1, знак 74: вложени са повече от 64 списъка и обекта." }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Fields, RefusedBankFile,
    ::testing::Values(
        BrokenJson { "KeyGivenTwice", bankAround(R"({"text": "Втори", "answers": ["a", "b"],
     "key": "a", "key": "b"})"),
            "Въпрос №2: полето „key“ е дадено втори път (ред 6, знак 18; първият път е на ред 6, знак 6)." },
        BrokenJson { "QuestionsGivenTwice",
            bankAround("{\"text\": \"Втори\", \"answers\": [\"a\", \"b\"], "
                       "\"key\": \"a\"}",
                "\n  \"questions\": [],"),
            "bank.json: полето „questions“ е дадено втори път (ред 4, знак 3; първият път е на ред 3, знак "
            "3)." },
        BrokenJson { "FigureWithACapital",
            bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "a", "Figure": "f.jpg"})"),
            "Въпрос №2: непознато поле „Figure“ (ред 5, знак 58); позволени са text, answers, key, figure, "
            "figureText, explanation." },
        BrokenJson { "ExplanationMisspelt",
            bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "a", "explanaton": ["x"]})"),
            "Въпрос №2: непознато поле „explanaton“ (ред 5, знак 58); позволени са text, answers, key, "
            "figure, figureText, explanation." },
        BrokenJson { "FieldNameThatClearsTheTerminal",
            bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "a", "\u001b[2J": 1})"),
            "Въпрос №2: непознато поле „<управляващ знак>[2J“ (ред 5, знак 58); позволени са text, answers, "
            "key, figure, figureText, explanation." },
        BrokenJson { "FieldNameWithANul",
            bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "a", "ab\u0000c": 1})"),
            "Въпрос №2: непознато поле „ab<управляващ знак>c“ (ред 5, знак 58); позволени са text, answers, "
            "key, figure, figureText, explanation." },
        BrokenJson { "RootFieldNameWithAnOverride",
            bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "a"})", "\n  \"\\u202Enote\": [],"),
            "bank.json: непознато поле „<знак за посока на писането>note“ (ред 3, знак 3); позволени са "
            "settings, note, questions." },
        BrokenJson { "LongFieldNameIsShownWholeUpTo255Characters",
            bankAround("{\"text\": \"Втори\", \"answers\": [\"a\", \"b\"], \"key\": \"a\", \""
                + QByteArray(300, 'x') + "\": 1}"),
            "Въпрос №2: непознато поле „" + std::string(255, 'x')
                + "…“ (ред 5, знак 58); позволени са text, answers, key, figure, figureText, explanation." },
        BrokenJson { "UnknownRootField",
            bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "a"})", "\n  \"Settings\": [],"),
            "bank.json: непознато поле „Settings“ (ред 3, знак 3); позволени са settings, note, "
            "questions." }),
    [](const auto &info) { return std::string(info.param.name); });

// These files are well formed but give a value of the wrong kind. The position is that of the
// value, not of the field name. For example, in KeyNotText the number 1 stands at column 60, after
// 59 characters of `{"questions": [{... "key": `. In AnswersNotAList, column 41 is where "a1"
// begins.
INSTANTIATE_TEST_SUITE_P(Types, RefusedBankFile,
    ::testing::Values(
        BrokenJson { "NotAnObject", "[1, 2]", "bank.json: трябва да съдържа един обект в „{ }“." },
        BrokenJson { "NoQuestions", R"({"settings": []})", "bank.json: липсва списъкът с въпроси." },
        BrokenJson { "QuestionNotAnObject", R"({"questions": [
  "Първи"]})",
            "Въпрос №1: не е описан като обект в „{ }“ (ред 2, знак 3)." },
        BrokenJson { "AnswersNotAList", R"({"questions": [{"text": "x", "answers": "a1"}]})",
            "Въпрос №1, отговори: трябва да е списък от текстове (ред 1, знак 41)." },
        BrokenJson { "AnswerNotText", R"({"questions": [{"text": "x", "answers": ["a", 7]}]})",
            "Въпрос №1, отговори: елемент 2 не е текст (ред 1, знак 47)." },
        BrokenJson { "KeyNotText", R"({"questions": [{"text": "x", "answers": ["a", "b"], "key": 1}]})",
            "Въпрос №1: верният отговор не е текст (ред 1, знак 60)." },
        BrokenJson { "TextNotText", R"({"questions": [{"text": ["x"], "answers": ["a", "b"], "key": "a"}]})",
            "Въпрос №1: текстът на въпроса не е текст (ред 1, знак 25)." },
        BrokenJson { "EmptyFigureName",
            R"({"questions": [{"text": "x", "answers": ["a", "b"], "key": "a", "figure": ""}]})",
            "Въпрос №1: чертежът „“ трябва да е име на файл в папката на теста, от латински букви, цифри, "
            "„-“, "
            "„_“ и „.“, без „.“ в началото." },
        BrokenJson { "FigureNameThatClearsTheTerminal",
            R"({"questions": [{"text": "x", "answers": ["a", "b"], "key": "a", "figure": "\u001b[2J.jpg"}]})",
            "Въпрос №1: чертежът „<управляващ знак>[2J.jpg“ трябва да е име на файл в папката на теста, от "
            "латински букви, цифри, „-“, „_“ и „.“, без „.“ в началото." },
        BrokenJson { "FigureNotAName",
            R"({"questions": [{"text": "x", "answers": ["a", "b"], "key": "a", "figure": true}]})",
            "Въпрос №1: чертежът трябва да е име на файл (ред 1, знак 75)." },
        BrokenJson { "FigureTextNotText",
            R"({"questions": [{"text": "x", "answers": ["a", "b"], "key": "a", "figureText": ["ъгъл"]}]})",
            "Въпрос №1: описанието на чертежа не е текст (ред 1, знак 79)." },
        BrokenJson { "FigureTextMisspelt",
            bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "a", "figuretext": "ъгъл"})"),
            "Въпрос №2: непознато поле „figuretext“ (ред 5, знак 58); позволени са text, answers, key, "
            "figure, figureText, explanation." }),
    [](const auto &info) { return std::string(info.param.name); });

// A name from the bank reaches the teacher's terminal only quoted, wherever
// it is named: "\u001b[2J" would clear the terminal and "\u0000" cut the
// message short.
TEST(RefusedBankFile, FigureNameIsQuotedInEveryMessage)
{
    // The figure name holds an escape and a NUL. It breaks the name rule, and the question gives
    // no figureText, so exactly two faults are expected, in this order.
    const Fixture::Folder folder(bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "a",
     "figure": "\u001b[2J\u0000.jpg"})"));
    const BankLoad load = loadBank(folder.path());
    EXPECT_EQ(load.bank, nullptr);
    // Both messages show the control characters as the same quoted placeholder. The name is never
    // printed raw.
    const QStringList expected = {
        u"Въпрос №2: чертежът „<управляващ знак>[2J<управляващ знак>.jpg“ трябва да е име на файл в "
        "папката на теста, от латински букви, цифри, „-“, „_“ и „.“, без „.“ в началото."_s,
        u"Въпрос №2: чертежът „<управляващ знак>[2J<управляващ знак>.jpg“ няма описание с думи за ученик, "
        "който не вижда чертежа."_s,
    };
    // The lists are joined into one string, so the count and the order of faults are both checked,
    // and a failure prints every fault.
    EXPECT_EQ(load.faults.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// A file in the folder that no question names gives only a warning, so the bank is still built.
TEST(BankWarning, UnusedFileNameIsQuoted)
{
    const Fixture::Folder folder(bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "a"})"));
    // The stray file's name carries an escape and U+202E, to check that warnings quote names the
    // same way faults do.
    QFile file(QDir(folder.path()).filePath(u"\x1B[2J\u202E.jpg"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const BankLoad load = loadBank(folder.path());
    // The faults are printed if the bank is refused, since no fault is expected here.
    EXPECT_NE(load.bank, nullptr) << load.faults.join(u'\n').toStdString();
    EXPECT_EQ(load.warnings.join(u'\n').toStdString(),
        "„<управляващ знак>[2J<знак за посока на писането>.jpg“ в папката на теста не е чертеж на никой "
        "въпрос и няма да влезе в програмата.");
}

// Each repeat of a field is told against the first; searching all the fields
// before it took 2.4 s over 40,000 unknown and 40,000 repeated ones.
TEST(RefusedBankFile, ManyUnknownAndRepeatedFieldsAreCheckedInTimeLinearInTheirNumber)
{
    // The number of fields scales with LargeBankSize, so the run stays inside the time bound
    // checked below.
    const int count = LargeBankSize::items(60000);
    QByteArray fields;
    // Unknown fields "x0", "x1" and on, each set to a number, all written before any "key".
    for (int i = 0; i < count; ++i)
        fields += "\"x" + QByteArray::number(i) + "\": 1, ";
    // The first of these "key" fields counts as the key, and each later one is a repeat told
    // against it.
    for (int i = 0; i < count; ++i)
        fields += "\"key\": \"a\", ";
    // text and answers come last and are valid, so only the unknown and repeated fields are at
    // fault.
    const Fixture::Folder folder(bankAround("{" + fields + R"("text": "Втори", "answers": ["a", "b"]})"));

    // std::clock counts the process's processor time, not wall time.
    const std::clock_t start = std::clock();
    const BankLoad load = loadBank(folder.path());
    EXPECT_LT(std::clock() - start, LargeBankSize::kBound);
    EXPECT_EQ(load.bank, nullptr);
    // count unknown fields plus count − 1 repeats. With count = 3, for example, that gives 3 + 2 =
    // 5 faults.
    ASSERT_EQ(load.faults.size(), 2 * count - 1);
    // The fields stand on line 5 after four blanks and "{".
    constexpr qsizetype kFirstColumn = 6;
    // fields is plain ASCII, so a byte index in it equals a character offset. lastIndexOf finds
    // the last repeat, and indexOf the first "key", which every repeat is told against.
    EXPECT_EQ(load.faults.last().toStdString(),
        u"Въпрос №2: полето „key“ е дадено втори път (ред 5, знак %1; първият път е на ред 5, "
        "знак %2)."_s.arg(kFirstColumn + fields.lastIndexOf("\"key\""))
            .arg(kFirstColumn + fields.indexOf("\"key\""))
            .toStdString());
}

// A folder that does not exist gives one fault, and that fault names the path as it was given.
TEST(RefusedBankFile, MissingFolderIsNamed)
{
    const BankLoad load = loadBank(u"/nonexistent/velt-bank"_s);
    EXPECT_EQ(load.bank, nullptr);
    ASSERT_EQ(load.faults.size(), 1);
    EXPECT_TRUE(load.faults.first().contains(u"/nonexistent/velt-bank"_s));
}

// What the file system holds under the name bank.json, laid out in an empty
// folder. The fault names the folder where it shows as %1.
struct OddBankJson
{
    // Used only as the test's name suffix.
    const char *name;
    // Puts the odd entry at the bank.json path in an otherwise empty folder.
    std::function<void(const QString &path)> layOut;
    // The expected single fault. Any "%1" in it is replaced by the folder path before comparing.
    const char *fault;
};

// For entries that must be refused from what the file system says they are, before any byte of
// them is read.
class RefusedBeforeReading : public ::testing::TestWithParam<OddBankJson>
{
};

// None of these may be read: a pipe waits for a writer for ever, /dev/zero
// never ends, and a huge file would be read whole before it was refused.
TEST_P(RefusedBeforeReading, IsRefusedByWhatItIs)
{
    // The temporary folder starts empty and is removed when the test ends, taking the pipe, link
    // or folder with it.
    const QTemporaryDir folder;
    GetParam().layOut(QDir(folder.path()).filePath(u"bank.json"_s));
    const BankLoad load = loadBank(folder.path());
    EXPECT_EQ(load.bank, nullptr);
    // Exactly one fault, because nothing is read, so no parse or field faults can follow.
    ASSERT_EQ(load.faults.size(), 1) << load.faults.join(u'\n').toStdString();
    // The fault is compared as a QString after %1 is replaced, because the temporary path changes
    // each run.
    EXPECT_EQ(load.faults.first(), QString::fromUtf8(GetParam().fault).replace(u"%1"_s, folder.path()));
}

// The pipe, the link to /dev/zero and the folder all share this fault, since none of them is a
// regular file.
constexpr char kNoFileFault[] = "Файлът bank.json в папката „%1“ не е обикновен файл: тестът се чете само от "
                                "обикновен файл, не от папка, устройство или канал.";

// A bank that passes, then blanks up to `size` bytes.
QByteArray paddedBank(qint64 size)
{
    // A bank that passes on its own. Its second question's key is "b".
    const QByteArray bank = bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "b"})");
    // Pads with blanks, which are allowed after the JSON, up to exactly size bytes. size must not
    // be less than the bank's own length.
    return bank + QByteArray(size - bank.size(), ' ');
}

// Writes the bytes to path. The file is closed when QFile goes out of scope at the end.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The limit shown in the last row's message is 4194304 bytes. One blank more, 4194305, is refused
// before reading, with a fault of its own.
INSTANTIATE_TEST_SUITE_P(FileSystem, RefusedBeforeReading,
    ::testing::Values(
        OddBankJson { "Pipe",
            [](const QString &path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
            kNoFileFault },
        OddBankJson { "LinkToDevZero",
            [](const QString &path) { ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path)); }, kNoFileFault },
        OddBankJson { "Folder", [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); }, kNoFileFault },
        OddBankJson { "OneByteOver4MiB",
            [](const QString &path) { writeBytes(path, paddedBank(BankFileLimits::kMaxBytes + 1)); },
            "Файлът bank.json е 4194305 байта, а може да е най-много 4194304 байта (4 MiB): толкова голям "
            "файл не е тест." }),
    [](const auto &info) { return std::string(info.param.name); });

// A file of exactly kMaxBytes passes, so the limit includes that size.
TEST(AcceptedBankFile, FourMiBExactly)
{
    const Fixture::Folder folder(paddedBank(BankFileLimits::kMaxBytes));
    const BankLoad load = loadBank(folder.path());
    EXPECT_NE(load.bank, nullptr) << load.faults.join(u'\n').toStdString();
}

TEST(AcceptedBankFile, ByteOrderMarkIsSkipped)
{
    // The three bytes are the UTF-8 byte order mark placed before the "{". Without skipping them,
    // the file would not start with a value.
    const Fixture::Folder folder(
        "\xEF\xBB\xBF" + bankAround(R"({"text": "Втори", "answers": ["a", "b"], "key": "b"})"));
    const BankLoad load = loadBank(folder.path());
    EXPECT_NE(load.bank, nullptr) << load.faults.join(u'\n').toStdString();
}

// A JSON text that the parser alone must accept.
struct ValidJson
{
    const char *name;
    QByteArray json;
};

// These tests call parseJson directly, without the bank's checks.
class ParsedJson : public ::testing::TestWithParam<ValidJson>
{
};

TEST_P(ParsedJson, IsRead)
{
    // On success root holds a value. On failure it is empty, and fault explains why.
    const JsonParse parse = parseJson(GetParam().json);
    EXPECT_TRUE(parse.root.has_value()) << parse.fault.toStdString();
}

// The parser accepts any JSON value as the root, such as a bare text. Requiring an object is left
// to the bank check, as NotAnObject shows.
INSTANTIATE_TEST_SUITE_P(Rfc8259, ParsedJson,
    ::testing::Values(ValidJson { "EmptyObject", "{}" }, ValidJson { "BareText", R"("ъгъл")" },
        ValidJson { "Numbers", "[0, -0, 12, -3.25, 1e3, 2E-2, 4.5e+10]" },
        ValidJson { "Literals", "[true, false, null]" },
        ValidJson { "Blanks", " \t\r\n{ \"a\" : [ ] , \"b\" : { } }\r\n" },
        ValidJson { "FourByteCharacter", "[\"\xF0\x9F\x98\x80\"]" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ParsedJson, EscapesBecomeTheCharactersTheyName)
{
    const JsonParse parse = parseJson(R"(["\"\\\/\b\f\n\r\t", "\u00b0\u0000\ud83d\ude00"])");
    ASSERT_TRUE(parse.root.has_value()) << parse.fault.toStdString();
    // A list's elements are kept in items, in order.
    ASSERT_EQ(parse.root->items.size(), 2u);
    EXPECT_EQ(parse.root->items.at(0).text, u"\"\\/\b\f\n\r\t"_s);
    // The second text is the degree sign, a NUL kept as a character rather than ending the text,
    // and U+1F600 built from the surrogate pair.
    EXPECT_EQ(parse.root->items.at(1).text, u"°"_s + QChar(0) + QString::fromUcs4(U"\U0001F600", 1));
}

TEST(ParsedJson, KeepsRepeatedFieldsInTheOrderWritten)
{
    // A repeated field is kept as a separate entry, not merged or overwritten. That lets the bank
    // check report every repeat.
    const JsonParse parse = parseJson("{\"key\": \"a\",\n \"text\": \"x\", \"key\": \"b\"}");
    ASSERT_TRUE(parse.root.has_value()) << parse.fault.toStdString();
    const std::vector<JsonNode::Field> &fields = parse.root->fields;
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields.at(0).name, u"key"_s);
    EXPECT_EQ(fields.at(0).value.text, u"a"_s);
    EXPECT_EQ(fields.at(2).name, u"key"_s);
    EXPECT_EQ(fields.at(2).value.text, u"b"_s);
    EXPECT_EQ(fields.at(2).position.line, 2);
    EXPECT_EQ(fields.at(2).position.column, 15);
}

} // namespace

} // namespace Velt
