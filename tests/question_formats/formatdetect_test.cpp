// SPDX-License-Identifier: GPL-3.0-or-later
#include "importfixture.h"
#include "question_formats/formatdetect.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

struct DetectCase
{
    const char *name;
    QByteArray bytes;
    // The file name, which may be empty. The rows show that a ".gift" name, in any case, picks
    // GIFT when the content is ambiguous or matches no format, and that a ".xml" name holding no
    // XML is refused.
    const char *fileName;
    // std::nullopt where detection must refuse. In that case fault holds the message for the user;
    // otherwise it is empty.
    std::optional<QuestionFormat> format;
    std::string fault;
};

class DetectFormat : public ::testing::TestWithParam<DetectCase>
{
};

TEST_P(DetectFormat, TellsTheFormatByTheContent)
{
    const FormatGuess guess = detectQuestionFormat(GetParam().bytes, QString::fromUtf8(GetParam().fileName));
    EXPECT_EQ(guess.format, GetParam().format);
    EXPECT_EQ(guess.fault.toStdString(), GetParam().fault);
}

// Uses a fixed seed, so every run gets the same 4096 bytes and a failure can be reproduced.
QByteArray randomBytes()
{
    QRandomGenerator random(20240601);
    // Qt::Uninitialized skips zero-filling because fillRange overwrites every byte. fillRange
    // counts in quint32 words, so 4096 / 4 = 1024 words cover the buffer exactly.
    QByteArray bytes(4096, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes;
}

// Braces that look like GIFT appear in the question text of a complete Aiken question. The content
// therefore leads to Aiken, unless the file name says ".gift".
const QByteArray kAikenWithBraces = "Множеството {1, 2}\nA) a\nB) b\nANSWER: A\n";
const std::string kNoFormat
    = "Файлът не е във формат Moodle XML, GIFT или Aiken: в него няма нито отговори в { } като в "
      "GIFT, нито отговори „A)“ с ред „ANSWER:“ като в Aiken.";
// Appended only to the ZIP and Word/Excel faults. The RTF fault carries its own advice.
const std::string kWordAdvice = " Запишете въпросите от Word като „Обикновен текст“ (.txt) в GIFT или Aiken.";

// A BOM and leading blank lines are passed over before looking for XML. An <html> document still
// counts as XML even with GIFT answers inside, while GIFT text that opens with <b> counts as GIFT.
// An escaped brace alone does not make a file GIFT. An empty file and one of only blanks, BOM
// included, get the same fault. The UTF-16 row gives an explicit length because it contains NUL
// bytes, where a char-pointer constructor would stop.
INSTANTIATE_TEST_SUITE_P(Text, DetectFormat,
    ::testing::Values(DetectCase { "Xml", "<?xml version=\"1.0\"?>\n<quiz></quiz>", "въпроси.txt",
                          QuestionFormat::MoodleXml, "" },
        DetectCase { "XmlWithByteOrderMark", "\xef\xbb\xbf<?xml version=\"1.0\"?><quiz/>", "",
            QuestionFormat::MoodleXml, "" },
        DetectCase { "XmlAfterBlankLines", "\r\n\n  <quiz></quiz>", "", QuestionFormat::MoodleXml, "" },
        DetectCase { "XmlOfAnotherKind", "<html><body>{=a ~b}</body></html>", "стр.xml",
            QuestionFormat::MoodleXml, "" },
        DetectCase { "GiftThatBeginsInHtml", "<b>Колко</b> е 2+2?{=4 ~5}", "", QuestionFormat::Gift, "" },
        DetectCase { "Gift", "::a::b{=c ~d}", "въпроси.txt", QuestionFormat::Gift, "" },
        DetectCase { "GiftTitleAlone", "::Заглавие::Само описание", "", QuestionFormat::Gift, "" },
        DetectCase { "GiftCategory", "$CATEGORY: $course$/top/Ъгли\n", "", QuestionFormat::Gift, "" },
        DetectCase {
            "GiftBraceOnItsOwnLine", "// коментар\nВъпрос\n{\n=a\n~b\n}", "", QuestionFormat::Gift, "" },
        DetectCase { "Aiken", "Въпрос\nA) a\nB) b\nANSWER: A", "въпроси.txt", QuestionFormat::Aiken, "" },
        DetectCase { "AikenWithBracesInItsText", kAikenWithBraces, "въпроси.txt", QuestionFormat::Aiken, "" },
        DetectCase { "BothNamedGift", kAikenWithBraces, "въпроси.gift", QuestionFormat::Gift, "" },
        DetectCase { "AikenWithoutAnswerLines", "Въпрос\nA) a\nB) b\n", "", QuestionFormat::Aiken, "" },
        DetectCase { "NeitherNamedGift", "Само текст", "въпроси.GIFT", QuestionFormat::Gift, "" },
        DetectCase { "EscapedBraceIsNoGift", "Просто \\{ текст", "", std::nullopt, kNoFormat },
        DetectCase { "PlainText", "Просто текст без въпроси.\n", "въпроси.txt", std::nullopt, kNoFormat },
        DetectCase { "Empty", "", "въпроси.txt", std::nullopt, "Файлът е празен." },
        DetectCase { "OnlyBlanks", "\xef\xbb\xbf \r\n\t\n", "", std::nullopt, "Файлът е празен." },
        DetectCase { "NamedXmlButText", "Въпрос{=a ~b}", "въпроси.xml", std::nullopt,
            "Файлът е с разширение .xml, но не е XML: Moodle XML започва с „<?xml“ или „<quiz>“." },
        DetectCase { "Utf16", QByteArray("\xff\xfe<\0q\0", 6), "въпроси.xml", std::nullopt,
            "Файлът е записан в кодировка UTF-16. Запишете го отново в UTF-8 (в Notepad: „Запиши като“, "
            "„Кодиране: UTF-8“)." }),
    [](const auto &info) { return std::string(info.param.name); });

// Each row expects a fault that names the kind of file instead of a format. The explicit lengths
// keep the embedded NUL bytes. RTF is refused even though its body holds GIFT braces, and random
// bytes named ".xml" are reported as binary data, not as bad XML.
INSTANTIATE_TEST_SUITE_P(NoText, DetectFormat,
    ::testing::Values(
        DetectCase { "PngNamedXml", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "въпроси.xml",
            std::nullopt, "Файлът е картинка PNG, а не въпроси във формат Moodle XML, GIFT или Aiken." },
        DetectCase { "Jpeg", QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11), "въпроси.txt", std::nullopt,
            "Файлът е картинка JPEG, а не въпроси във формат Moodle XML, GIFT или Aiken." },
        DetectCase { "Docx", QByteArray("PK\x03\x04\x14\0\x06\0", 8), "въпроси.txt", std::nullopt,
            "Файлът е архив ZIP (такъв е и документът на Word .docx), а не въпроси във формат Moodle XML, "
            "GIFT "
            "или Aiken."
                + kWordAdvice },
        DetectCase { "Doc", QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\0\0", 10), "въпроси.doc",
            std::nullopt,
            "Файлът е документ на Word или Excel (.doc, .xls), а не въпроси във формат Moodle XML, GIFT или "
            "Aiken."
                + kWordAdvice },
        DetectCase { "RtfThatLooksLikeGift", "{\\rtf1\\ansi Въпрос{=a ~b}}", "въпроси.rtf", std::nullopt,
            "Файлът е документ RTF, а не въпроси във формат Moodle XML, GIFT или Aiken. Запишете го като "
            "„Обикновен текст“ (.txt) в GIFT или Aiken." },
        DetectCase { "RandomBytes", randomBytes(), "въпроси.xml", std::nullopt,
            "Файлът съдържа двоични данни, а не текст: не е във формат Moodle XML, GIFT или Aiken." }),
    [](const auto &info) { return std::string(info.param.name); });

struct EncodingCase
{
    const char *name;
    QByteArray bytes;
    QuestionFormat format;
    TextEncoding encoding;
    std::string text;
    std::string key;
};

class ReadEncoding : public ::testing::TestWithParam<EncodingCase>
{
};

// Bytes that are not UTF-8 are Windows-1251, as Notepad on a Bulgarian
// Windows writes a plain text.
TEST_P(ReadEncoding, TellsUtf8FromWindows1251)
{
    // The name is always ".txt", so the format comes from the content alone.
    const QuestionImport import = readQuestionBytes(GetParam().bytes, u"въпроси.txt"_s);
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    EXPECT_EQ(import.format, GetParam().format);
    EXPECT_EQ(import.encoding, GetParam().encoding);
    ASSERT_EQ(import.questions.size(), 1U) << ImportFixture::described(import);
    EXPECT_EQ(import.questions.front().text.toStdString(), GetParam().text);
    // key is optional; value_or(QString()) turns a missing key into an empty string that fails the
    // comparison, instead of an unchecked access.
    EXPECT_EQ(import.questions.front().key.value_or(QString()).toStdString(), GetParam().key);
}

const QString kGift = u"Колко е ъгълът при върха?{=прав ~остър ~тъп}"_s;
const QString kAiken = u"Колко е ъгълът при върха?\nA) остър\nB) прав\nANSWER: B"_s;

// The Windows-1251 rows are built by ImportFixture::windows1251 from the same text as the UTF-8
// rows, so all rows must decode to identical question text. For the XML row that declares its own
// encoding, the test expects encoding to report Utf8 while the text still decodes correctly.
INSTANTIATE_TEST_SUITE_P(Rows, ReadEncoding,
    ::testing::Values(EncodingCase { "GiftInUtf8", kGift.toUtf8(), QuestionFormat::Gift, TextEncoding::Utf8,
                          "Колко е ъгълът при върха?", "прав" },
        EncodingCase { "GiftInUtf8WithByteOrderMark", "\xef\xbb\xbf" + kGift.toUtf8(), QuestionFormat::Gift,
            TextEncoding::Utf8, "Колко е ъгълът при върха?", "прав" },
        EncodingCase { "GiftInWindows1251", ImportFixture::windows1251(kGift), QuestionFormat::Gift,
            TextEncoding::Windows1251, "Колко е ъгълът при върха?", "прав" },
        EncodingCase { "AikenInUtf8", kAiken.toUtf8(), QuestionFormat::Aiken, TextEncoding::Utf8,
            "Колко е ъгълът при върха?", "прав" },
        EncodingCase { "AikenInWindows1251", ImportFixture::windows1251(kAiken), QuestionFormat::Aiken,
            TextEncoding::Windows1251, "Колко е ъгълът при върха?", "прав" },
        EncodingCase { "XmlDeclaresItsOwn",
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<quiz><question "
            "type=\"multichoice\"><questiontext>"
            "<text>\xca\xee\xeb\xea\xee?</text></questiontext><answer "
            "fraction=\"100\"><text>\xef\xf0\xe0\xe2</text>"
            "</answer><answer fraction=\"0\"><text>b</text></answer></question></quiz>",
            QuestionFormat::MoodleXml, TextEncoding::Utf8, "Колко?", "прав" }),
    [](const auto &info) { return std::string(info.param.name); });

// A folder, a missing file and a file that is no question file are told as
// such, before anything is read.
TEST(QuestionFile, NamesWhatIsWrongWithThePath)
{
    // QTemporaryDir removes its folder when the test ends. A name inside it that is never created
    // surely does not exist.
    const QTemporaryDir dir;
    const QString missing = QDir(dir.path()).filePath(u"няма.xml"_s);
    EXPECT_EQ(readQuestionFile(missing).fault, u"Файлът „%1“ не съществува."_s.arg(missing));
    // A folder gets a different fault from a missing path. arg() inserts the path exactly as it
    // was passed.
    EXPECT_EQ(readQuestionFile(dir.path()).fault,
        u"„%1“ не е обикновен файл: въпросите се четат само от файл, не от папка, устройство или канал."_s
            .arg(dir.path()));
}

// Writes the Aiken sample in Windows-1251 to a real file, to check that readQuestionFile leads
// from a path to content detection and decoding, and that the answers come back in file order.
TEST(QuestionFile, IsReadByItsContent)
{
    const QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"въпроси.txt"_s);
    QFile file(path);
    // The fixture would be missing without a writable file, so the test stops here rather than
    // reading nothing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ImportFixture::windows1251(kAiken));
    file.close();
    const QuestionImport import = readQuestionFile(path);
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    EXPECT_EQ(import.format, QuestionFormat::Aiken);
    ASSERT_EQ(import.questions.size(), 1U);
    EXPECT_EQ(import.questions.front().answers, QStringList({ u"остър"_s, u"прав"_s }));
}

} // namespace

} // namespace Velt
