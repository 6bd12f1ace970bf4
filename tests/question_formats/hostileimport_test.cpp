// SPDX-License-Identifier: GPL-3.0-or-later
#include "importfixture.h"
#include "support/largebank.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>

#include <sys/resource.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The most the process's peak of memory may grow by while a hostile file is
// read: a few times the largest file a teacher's pick may be, far below
// what the attacks would take if they worked (gigabytes). The peak only
// ever rises, so a row shows here only by going past the rows before it.
constexpr long kMaxGrowthKilobytes = 512L * 1024;

// Returns the process's peak resident set size so far, from getrusage's ru_maxrss; Linux reports
// that figure in kilobytes, the unit the bounds here assume.
long peakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A hostile file, the reason of the one question it lists, or the fault
// that refuses it whole.
struct HostileCase
{
    // The row's name, which the name lambda at the end of INSTANTIATE_TEST_SUITE_P turns into the
    // test's name.
    const char *name;
    // Builds the file's bytes only when the row runs. The many megabytes of all rows are never
    // held at once, and each input is built before the row takes its memory peak.
    std::function<QByteArray()> bytes;
    // The name handed to the reader with the bytes: .xml for the XML rows, .txt for GIFT, Aiken
    // and random bytes.
    const char *fileName;
    // The whole-file fault the row expects, compared exactly; empty for rows whose file is read.
    std::string fault;
    // The reason expected on the first skipped note; empty means no note may be given at all.
    std::string reason;
};

class HostileFile : public ::testing::TestWithParam<HostileCase>
{
};

// Each row must finish within a processor-time bound and a memory bound and give no question. It
// must also end either with the exact fault or with the expected reason on its first skipped note.
TEST_P(HostileFile, IsRefusedOrListedQuicklyAndInBoundedMemory)
{
    // Built before peakBefore, so the input itself, up to 32 MiB of 'x' in one row, is not counted
    // as the reader's growth.
    const QByteArray bytes = GetParam().bytes();
    const long peakBefore = peakKilobytes();
    const std::clock_t start = std::clock();
    const QuestionImport import = readQuestionBytes(bytes, QString::fromUtf8(GetParam().fileName));
    // std::clock counts processor time in clock ticks, and the difference is compared with
    // LargeBankSize::kBound in those ticks.
    EXPECT_LT(std::clock() - start, LargeBankSize::kBound);
    EXPECT_LT(peakKilobytes() - peakBefore, kMaxGrowthKilobytes);
    // The described import is printed only when the check fails, showing whatever the reader did
    // give.
    EXPECT_TRUE(import.questions.empty()) << ImportFixture::described(import);
    // Compared as std::string so a failure prints both messages as readable UTF-8.
    EXPECT_EQ(import.fault.toStdString(), GetParam().fault);
    // An empty reason means the file is refused whole, so there must be no skipped note to check.
    if (GetParam().reason.empty()) {
        EXPECT_TRUE(import.skipped.empty()) << ImportFixture::described(import);
        return;
    }
    // ASSERT rather than EXPECT stops the row before front() reads an empty list.
    ASSERT_FALSE(import.skipped.empty());
    EXPECT_EQ(import.skipped.front().reason.toStdString(), GetParam().reason);
}

// Pseudo-random bytes from the fixed seed 7, so every run gets the same data and a failure can be
// repeated.
QByteArray randomBytes(qsizetype size)
{
    QRandomGenerator random(7);
    QByteArray bytes(size, Qt::Uninitialized);
    // fillRange writes size / 4 32-bit words, so every byte is set only when size is a multiple of
    // four, as 1 << 20 and 8 << 20 are.
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// The classic: ten entities of ten of the one before, a billion "lol"s.
QByteArray billionLaughs()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY lol0 \"lol\">\n";
    for (int level = 1; level <= 9; ++level) {
        xml += "<!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            xml += "&lol" + QByteArray::number(level - 1) + ';';
        xml += "\">\n";
    }
    return xml
        + "]>\n<quiz><question type=\"multichoice\"><name><text>&lol9;</text></name></question></quiz>\n";
}

// Wraps body in a complete quiz of one multichoice question, so each row differs from a readable
// file only in that body.
QByteArray xmlQuestion(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n<question "
           "type=\"multichoice\"><name><text>Враг</text>"
           "</name>\n"
        + body + "</question>\n</quiz>\n";
}

// Gives count answers in all: one right answer at fraction 100, then count - 1 wrong ones numbered
// 1 to count - 1, each with HTML in CDATA and an empty feedback. With 10000 this gives the 10000
// that the expected reason names.
QByteArray xmlAnswers(int count)
{
    QByteArray answers = "<questiontext format=\"html\"><text>Q</text></questiontext>\n<answer "
                         "fraction=\"100\"><text>a</text></answer>\n";
    for (int a = 1; a < count; ++a)
        answers += "<answer fraction=\"0\" format=\"html\"><text><![CDATA[<p>" + QByteArray::number(a)
            + "</p>]]></text>"
              "<feedback format=\"html\"><text></text></feedback></answer>\n";
    return xmlQuestion(answers);
}

QByteArray xmlPicture(const QByteArray &base64)
{
    return xmlQuestion(
        "<questiontext format=\"html\"><text><![CDATA[<img src=\"@@PLUGINFILE@@/big.png\">]]></text>"
        "<file name=\"big.png\" path=\"/\" encoding=\"base64\">"
        + base64
        + "</file></questiontext><answer fraction=\"100\"><text>a</text></answer><answer "
          "fraction=\"0\"><text>b</text></answer>");
}

// The answers are "=0" and then "~1" to "~count-1", count in all, inside one pair of braces.
QByteArray giftAnswers(int count)
{
    QByteArray gift = "::Враг::Много отговори{=0";
    for (int a = 1; a < count; ++a)
        gift += " ~" + QByteArray::number(a);
    return gift + "}\n";
}

// The one reason shared by the ten-thousand-answer rows in XML, GIFT and Aiken.
const std::string kTenThousand = "има 10000 отговора, а въпрос на теста има от 2 до 5.";

// A row with a fault expects the file refused whole; a row with a reason expects it read with its
// one question skipped. In DeeplyNested the reported column 102 is the 6 characters of <quiz> plus
// 32 three-character <a> elements: the point where the depth reaches 33.
INSTANTIATE_TEST_SUITE_P(Rows, HostileFile,
    ::testing::Values(
        HostileCase { "PngNamedXml",
            []() -> QByteArray {
                // The explicit length of 16 keeps the embedded NUL bytes, which would end a plain
                // C string; NulInXml gives its length for the same reason. After the header come a
                // mebibyte of random bytes.
                return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + randomBytes(1 << 20);
            },
            "въпроси.xml", "Файлът е картинка PNG, а не въпроси във формат Moodle XML, GIFT или Aiken.", "" },
        HostileCase { "RandomBytes", []() -> QByteArray { return randomBytes(8 << 20); }, "въпроси.txt",
            "Файлът съдържа двоични данни, а не текст: не е във формат Moodle XML, GIFT или Aiken.", "" },
        HostileCase { "BillionLaughs", billionLaughs, "въпроси.xml",
            "Файлът съдържа декларация <!DOCTYPE> (ред 13). Файл от Moodle няма такава, а чрез нея един файл "
            "може да "
            "се разрасне при четене до гигабайти, затова не се чете.",
            "" },
        HostileCase { "ExternalEntity",
            []() -> QByteArray {
                return QByteArray(
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
                    "<quiz><question type=\"multichoice\"><name><text>&x;</text></name></question></quiz>");
            },
            "въпроси.xml",
            "Файлът съдържа декларация <!DOCTYPE> (ред 2). Файл от Moodle няма такава, а чрез нея един файл "
            "може да "
            "се разрасне при четене до гигабайти, затова не се чете.",
            "" },
        HostileCase { "DeeplyNested",
            []() -> QByteArray { return "<quiz>" + QByteArray("<a>").repeated(1 << 20); }, "въпроси.xml",
            "Елементите на XML във файла са вложени на повече от 32 нива (ред 1, знак 102); файл от Moodle "
            "има "
            "най-много пет.",
            "" },
        HostileCase { "NulInXml",
            []() -> QByteArray { return QByteArray("<quiz>\n<question>\0</question></quiz>", 35); },
            "въпроси.xml", "Файлът не е правилен XML: грешка на ред 2, знак 11.", "" },
        HostileCase { "CdataThatNeverEnds",
            []() -> QByteArray {
                // A CDATA section that is opened and never closed, followed by 16 MiB of 'x', so
                // the reader reaches the end of the file with its elements still open.
                return "<quiz><question type=\"multichoice\"><name><text><![CDATA["
                    + QByteArray(16 << 20, 'x');
            },
            "въпроси.xml",
            "Файлът свършва, преди XML данните в него да са затворени (ред 1): може би е изтеглен или "
            "записан "
            "наполовина.",
            "" },
        HostileCase { "PictureNotBase64", []() -> QByteArray { return xmlPicture(QByteArray(4 << 20, '*')); },
            "въпроси.xml", "", "картинката „big.png“ е повредена: записът ѝ не е base64." },
        HostileCase { "PictureTooLarge", []() -> QByteArray { return xmlPicture(QByteArray(28 << 20, 'A')); },
            "въпроси.xml", "", "картинката „big.png“ е 21,0 MB, а може да е най-много 20,0 MB." },
        HostileCase { "XmlQuestionOfTenThousandAnswers", []() -> QByteArray { return xmlAnswers(10000); },
            "въпроси.xml", "", kTenThousand },
        HostileCase { "XmlTextOfAMegabyte",
            []() -> QByteArray {
                // Each "<b>ъ</b> " is nine characters, so 1 << 17 of them make 1179648. The reason
                // gives one fewer, 1179647, because the blank at the end is dropped, and it counts
                // the text as written, not as read.
                return xmlQuestion("<questiontext format=\"html\"><text><![CDATA["
                    + QByteArray("<b>ъ</b> ").repeated(1 << 17)
                    + "]]></text></questiontext><answer fraction=\"100\"><text>a</text></answer><answer "
                      "fraction=\"0\"><text>b</text></answer>");
            },
            "въпроси.xml", "",
            "текстът на въпроса е записан с 1179647 знака, а текст в теста може да е най-много 2000." },
        HostileCase { "XmlTenThousandPictures",
            []() -> QByteArray {
                return xmlQuestion("<questiontext format=\"html\"><text><![CDATA["
                    + QByteArray("<img src=\"@@PLUGINFILE@@/a.png\">").repeated(5000)
                    + "]]></text></questiontext><answer fraction=\"100\"><text>a</text></answer><answer "
                      "fraction=\"0\"><text>b</text></answer>");
            },
            "въпроси.xml", "", "въпросът има 5000 картинки, а въпрос на теста има най-много един чертеж." },
        HostileCase { "XmlMarkupNestedDeep",
            []() -> QByteArray {
                // Here the reason counts the read text: one "ъ" for each of the 49000 "<b>ъ", not
                // the 196000 characters written.
                return xmlQuestion("<questiontext format=\"html\"><text><![CDATA["
                    + QByteArray("<b>ъ").repeated(49000)
                    + "]]></text></questiontext><answer fraction=\"100\"><text>a</text></answer><answer "
                      "fraction=\"0\"><text>b</text></answer>");
            },
            "въпроси.xml", "",
            "текстът на въпроса е дълъг 49000 знака, а текст в теста може да е най-много 2000." },
        HostileCase { "XmlListOfThousandsOfItems",
            []() -> QByteArray {
                // Each item becomes a line, so 39000 "x" and 38999 "\r\n" make 39000 + 77998 =
                // 116998. The Markdown row after this one reads "**x** " 30000 times as "x ":
                // 60000 characters, less the blank at the end, give 59999.
                return xmlQuestion("<questiontext format=\"html\"><text><![CDATA[<ul>"
                    + QByteArray("<li>x").repeated(39000)
                    + "</ul>]]></text></questiontext><answer fraction=\"100\"><text>a</text></answer><answer "
                      "fraction=\"0\"><text>b</text></answer>");
            },
            "въпроси.xml", "",
            "текстът на въпроса е дълъг 116998 знака, а текст в теста може да е най-много 2000." },
        HostileCase { "GiftMarkdownOfThousandsOfEmphases",
            []() -> QByteArray { return "[markdown]" + QByteArray("**x** ").repeated(30000) + "{=a ~b}"; },
            "въпроси.txt", "",
            "текстът на въпроса е дълъг 59999 знака, а текст в теста може да е най-много 2000." },
        HostileCase { "XmlPictureTagsThatNeverEnd",
            []() -> QByteArray {
                // 1 << 20 unclosed "<img " make 5242880 characters, or 5242879 without the end
                // blank. The GiftOneHugeLine row below counts its 32 << 20 'x', answer 2 after
                // "=a", as 33554432.
                return xmlQuestion("<questiontext format=\"html\"><text><![CDATA["
                    + QByteArray("<img ").repeated(1 << 20)
                    + "]]></text></questiontext><answer fraction=\"100\"><text>a</text></answer><answer "
                      "fraction=\"0\"><text>b</text></answer>");
            },
            "въпроси.xml", "",
            "текстът на въпроса е записан с 5242879 знака, а текст в теста може да е най-много 2000." },
        HostileCase { "GiftQuestionOfTenThousandAnswers", []() -> QByteArray { return giftAnswers(10000); },
            "въпроси.txt", "", kTenThousand },
        HostileCase { "GiftBracesThatNeverClose",
            []() -> QByteArray { return QByteArray("Въпрос{=a ~b\n").repeated(100000); }, "въпроси.txt", "",
            "скобите { } на отговорите не са по двойки; пишете „\\{“ и „\\}“ за самите знаци в текст." },
        HostileCase { "GiftOneHugeLine",
            []() -> QByteArray { return "Въпрос{=a ~" + QByteArray(32 << 20, 'x') + '}'; }, "въпроси.txt", "",
            "отговор 2 е записан с 33554432 знака, а текст в теста може да е най-много 2000." },
        HostileCase { "AikenWithoutAnswerLines",
            []() -> QByteArray { return QByteArray("Въпрос\nA) a\nB) b\n\n").repeated(100000); },
            "въпроси.txt", "", "след отговорите няма ред „ANSWER: “ с буквата на верния." },
        HostileCase { "AikenQuestionOfTenThousandAnswers",
            []() -> QByteArray {
                // All 10000 answer lines are labelled "A) ", and the single ANSWER line comes only
                // after them.
                QByteArray aiken = "Въпрос\n";
                for (int a = 0; a < 10000; ++a)
                    aiken += "A) " + QByteArray::number(a) + '\n';
                return aiken + "ANSWER: A\n";
            },
            "въпроси.txt", "", kTenThousand }),
    [](const auto &info) { return std::string(info.param.name); });

// A file made of many copies of one small entry, between an optional header and footer, with the
// number of questions the reader should give.
struct ManyCase
{
    const char *name;
    QByteArray repeated;
    const char *header;
    const char *footer;
    // Expected questions: 0 where every copy is one the reader skips.
    std::size_t questions;
};

class ManyQuestions : public ::testing::TestWithParam<ManyCase>
{
};

// A file of millions of tiny questions would take gigabytes to list: it is
// read up to the limit, and the teacher is told so.
TEST_P(ManyQuestions, AreReadUpToTheLimit)
{
    // kMaxQuestions + 500 copies, so 500 of them lie past the limit.
    const QByteArray bytes = GetParam().header
        + GetParam().repeated.repeated(ImportLimits::kMaxQuestions + 500) + GetParam().footer;
    const std::clock_t start = std::clock();
    const QuestionImport import = readQuestionBytes(bytes, u"въпроси.txt"_s);
    EXPECT_LT(std::clock() - start, LargeBankSize::kBound);
    // The GIFT row expects 10000 questions. The truefalse questions are a type the reader refuses,
    // and the Aiken answer lines have no question before them, so those rows give none.
    EXPECT_EQ(import.questions.size(), GetParam().questions);
    // Questions and skipped notes together come to kMaxQuestions plus the one note about the
    // limit. In two rows every copy is skipped, so skipped entries count toward the limit just as
    // questions do.
    ASSERT_EQ(import.questions.size() + import.skipped.size(), std::size_t(ImportLimits::kMaxQuestions) + 1);
    // The limit note comes last and names the file instead of a question.
    EXPECT_EQ(import.skipped.back(),
        (ImportNote { u"Файлът"_s, u"има повече от 10000 въпроса; тези след тях не се четат."_s }));
}

INSTANTIATE_TEST_SUITE_P(Rows, ManyQuestions,
    ::testing::Values(ManyCase { "Gift", "В{=a ~b}\n\n", "", "", 10000 },
        ManyCase { "MoodleXml", "<question type=\"truefalse\"/>\n", "<quiz>\n", "</quiz>\n", 0 },
        ManyCase { "AikenAnswersWithoutQuestions", "A) отговор\n", "", "", 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// A file past the limit is refused by its size, before a byte of it is read:
// a sparse file takes no room on the disk.
TEST(HostileFile, TooLargeIsRefusedUnread)
{
    // QTemporaryDir removes the directory, and the file in it, when the test ends.
    const QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"огромен.xml"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing lengthens the empty file to one byte past ImportLimits::kMaxFileBytes without
    // writing its contents.
    ASSERT_TRUE(file.resize(ImportLimits::kMaxFileBytes + 1));
    // Closed before reading, so readQuestionFile sees the new size.
    file.close();
    const long peakBefore = peakKilobytes();
    const QuestionImport import = readQuestionFile(path);
    // Growth under 1024 kilobytes shows that the contents were never loaded into memory.
    EXPECT_LT(peakKilobytes() - peakBefore, 1024);
    EXPECT_EQ(
        import.fault.toStdString(), "Файлът е по-голям от 64 MB, а толкова голям файл не е файл с въпроси.");
}

} // namespace

} // namespace Velt
