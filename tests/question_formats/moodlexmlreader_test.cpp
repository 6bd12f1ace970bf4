// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/banklimits.h"
#include "importfixture.h"
#include "question_formats/moodlexmlreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;
using ImportFixture::choice;

namespace {

// Wraps the questions in the XML declaration and the <quiz> root and encodes the result as UTF-8,
// the encoding the reader requires, as the NotUtf8 row shows.
QByteArray quiz(const QString &questions)
{
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"_s + questions + u"</quiz>\n"_s).toUtf8();
}

QString textField(const QString &element, const QString &text, const QString &format = u"html"_s)
{
    // Multi-argument arg fills %1 to %3 by number, so element, text and format land in %1, %2 and
    // %3, even though %3 comes first in the template. The text sits in CDATA, so HTML needs no XML
    // escaping.
    return u"<%1 format=\"%3\"><text><![CDATA[%2]]></text></%1>\n"_s.arg(element, text, format);
}

QString answer(const QString &fraction, const QString &text, const QString &feedback = {})
{
    // Every answer gets a <feedback> element, empty unless feedback is given.
    return u"<answer fraction=\"%1\" format=\"html\"><text><![CDATA[%2]]></text>%3</answer>\n"_s.arg(
        fraction, text, textField(u"feedback"_s, feedback));
}

QString question(const QString &type, const QString &name, const QString &body)
{
    // Each question is preceded by an XML comment, which the reader must pass over.
    return u"<!-- question: 1  -->\n<question type=\"%1\"><name><text>%2</text></name>\n%3</question>\n"_s
        .arg(type, name, body);
}

// A multiple-choice question as Moodle exports it, the right answer second.
QString multichoice(const QString &name, const QString &text, const QString &extra = {})
{
    // Besides the text, the question holds an empty general feedback, grading settings, three
    // overall feedbacks and answers 3, 4 and 5 with 4 right. The reader must pass over everything
    // else for the result to equal choice(text, kThreeFourFive, 1). extra goes after the answers.
    return question(u"multichoice"_s, name,
        textField(u"questiontext"_s, text) + textField(u"generalfeedback"_s, {})
            + u"<defaultgrade>1.0000000</defaultgrade><penalty>0.3333333</penalty><hidden>0</hidden>"
              "<idnumber></idnumber><single>true</single><shuffleanswers>true</shuffleanswers>"
              "<answernumbering>abc</answernumbering><showstandardinstruction>0</showstandardinstruction>\n"_s
            + textField(u"correctfeedback"_s, u"Вашият отговор е верен."_s)
            + textField(u"partiallycorrectfeedback"_s, u"Вашият отговор е частично верен."_s)
            + textField(u"incorrectfeedback"_s, u"Вашият отговор е грешен."_s) + u"<shownumcorrect/>\n"_s
            + answer(u"0"_s, u"<p>3</p>"_s) + answer(u"100"_s, u"<p>4</p>"_s) + answer(u"0"_s, u"<p>5</p>"_s)
            + extra);
}

// The answers as the reader gives them, with their <p> tags gone.
const QStringList kThreeFourFive = { u"3"_s, u"4"_s, u"5"_s };

// Question markup for inside <quiz>, and the questions expected from it, compared as a whole list.
struct XmlCase
{
    const char *name;
    QString questions;
    std::vector<BankQuestion> expected;
};

class XmlFeature : public ::testing::TestWithParam<XmlCase>
{
};

TEST_P(XmlFeature, ReadsTheQuestionsAsMoodleDoes)
{
    const QuestionImport import = readMoodleXml(quiz(GetParam().questions));
    // fileRead() holds when the file is not refused; ASSERT stops the row here and prints the
    // fault.
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    EXPECT_TRUE(import.skipped.empty()) << ImportFixture::described(import);
    // Uses BankQuestion's equality and, on failure, the PrintTo overloads to show both lists.
    EXPECT_EQ(import.questions, GetParam().expected);
}

// TextWithoutCdata escapes the HTML once for XML, so "&amp;amp;" reads as "&amp;" and then as "&".
// The general feedback gives one explanation line per paragraph. In plain_text, tags and doubled
// blanks stay, and answers without a format take the question's, so "&lt;x&gt;" stays "<x>".
// moodle_auto_format turns a newline into a line break and drops tags. 100.0000000 counts as 100,
// and <single>false</single> passes with one right answer. A blank answer is dropped before the
// right one is numbered, and category entries give no question.
INSTANTIATE_TEST_SUITE_P(Rows, XmlFeature,
    ::testing::Values(
        XmlCase { "AsMoodleExportsIt", multichoice(u"Сбор"_s, u"<p dir=\"ltr\">Колко е 2+2?<br></p>"_s),
            { choice(u"Колко е 2+2?"_s, kThreeFourFive, 1) } },
        XmlCase { "TextWithoutCdata",
            question(u"multichoice"_s, u"Без CDATA"_s,
                u"<questiontext format=\"html\"><text>&lt;p&gt;a &amp;amp; b&lt;/p&gt;</text></questiontext>"_s
                    + answer(u"100"_s, u"x"_s) + answer(u"0"_s, u"y"_s)),
            { choice(u"a & b"_s, { u"x"_s, u"y"_s }, 0) } },
        XmlCase { "HtmlEntities",
            multichoice(u"Знаци"_s, u"<p>5&nbsp;&lt;&nbsp;7 &mdash; &#8364; &quot;&#039;</p>"_s),
            { choice(u"5 < 7 — € \"'"_s, kThreeFourFive, 1) } },
        XmlCase { "ParagraphsAndBreaksAreLines",
            multichoice(u"Редове"_s, u"<p>Ред 1<br />Ред 2</p>\n<p>Ред 3</p>"_s),
            { choice(u"Ред 1\r\nРед 2\r\nРед 3"_s, kThreeFourFive, 1) } },
        XmlCase { "HtmlAsElementsInsteadOfCdata",
            question(u"multichoice"_s, u"Елементи"_s,
                u"<questiontext format=\"html\"><text><p>a</p><p>b<br/>c</p></text></questiontext>"_s
                    + answer(u"100"_s, u"x"_s) + answer(u"0"_s, u"y"_s)),
            { choice(u"a\r\nb\r\nc"_s, { u"x"_s, u"y"_s }, 0) } },
        XmlCase { "GeneralFeedbackIsTheExplanation",
            question(u"multichoice"_s, u"Обяснение"_s,
                textField(u"questiontext"_s, u"Колко е 2+2?"_s)
                    + textField(u"generalfeedback"_s, u"<p>Две и две</p><p>правят <b>четири</b>.</p>"_s)
                    + answer(u"0"_s, u"3"_s) + answer(u"100"_s, u"4"_s) + answer(u"0"_s, u"5"_s)),
            { choice(u"Колко е 2+2?"_s, kThreeFourFive, 1, { u"Две и две"_s, u"правят четири."_s }) } },
        XmlCase { "PlainTextFormat",
            question(u"multichoice"_s, u"Обикновен"_s,
                textField(u"questiontext"_s, u"<b>не</b>  е таг"_s, u"plain_text"_s)
                    + answer(u"100"_s, u"<i>x</i>"_s) + answer(u"0"_s, u"y"_s)),
            { choice(u"<b>не</b>  е таг"_s, { u"x"_s, u"y"_s }, 0) } },
        XmlCase { "AnswersTakeTheQuestionsFormat",
            question(u"multichoice"_s, u"Наследен"_s,
                textField(u"questiontext"_s, u"a&b"_s, u"plain_text"_s)
                    + u"<answer fraction=\"100\"><text>&lt;x&gt;</text></answer><answer fraction=\"0\"><text>y</text></answer>"_s),
            { choice(u"a&b"_s, { u"<x>"_s, u"y"_s }, 0) } },
        XmlCase { "MoodleAutoFormat",
            question(u"multichoice"_s, u"Автоматичен"_s,
                textField(u"questiontext"_s, u"Ред 1\nРед <b>2</b>"_s, u"moodle_auto_format"_s)
                    + answer(u"100"_s, u"x"_s) + answer(u"0"_s, u"y"_s)),
            { choice(u"Ред 1\r\nРед 2"_s, { u"x"_s, u"y"_s }, 0) } },
        XmlCase { "MarkdownFormat",
            question(u"multichoice"_s, u"Markdown"_s,
                textField(u"questiontext"_s, u"Колко е **2+2**?"_s, u"markdown"_s) + answer(u"100"_s, u"x"_s)
                    + answer(u"0"_s, u"y"_s)),
            { choice(u"Колко е 2+2?"_s, { u"x"_s, u"y"_s }, 0) } },
        XmlCase { "FractionsWrittenLong",
            question(u"multichoice"_s, u"Дълги"_s,
                textField(u"questiontext"_s, u"Q"_s) + answer(u"0.0000000"_s, u"x"_s)
                    + answer(u"100.0000000"_s, u"y"_s)),
            { choice(u"Q"_s, { u"x"_s, u"y"_s }, 1) } },
        XmlCase { "SeveralAllowedButOneRight",
            question(u"multichoice"_s, u"Отметки"_s,
                textField(u"questiontext"_s, u"Q"_s) + u"<single>false</single>"_s + answer(u"100"_s, u"x"_s)
                    + answer(u"0"_s, u"y"_s)),
            { choice(u"Q"_s, { u"x"_s, u"y"_s }, 0) } },
        XmlCase { "BlankAnswerIsNone",
            question(u"multichoice"_s, u"Празен"_s,
                textField(u"questiontext"_s, u"Q"_s) + answer(u"100"_s, u"x"_s) + answer(u"0"_s, u" "_s)
                    + answer(u"0"_s, u"y"_s)),
            { choice(u"Q"_s, { u"x"_s, u"y"_s }, 0) } },
        XmlCase { "TagsHintsAndOtherElementsPassedOver",
            multichoice(u"Други"_s, u"Q"_s,
                u"<hint format=\"html\"><text>Помисли.</text></hint><tags><tag><text>ъгли</text></tag></tags>"_s),
            { choice(u"Q"_s, kThreeFourFive, 1) } },
        XmlCase { "CategoriesAreNoQuestions",
            u"<question type=\"category\"><category><text>$course$/top/Ъгли</text></category>"
            "<info format=\"html\"><text></text></info><idnumber></idnumber></question>"_s
                + multichoice(u"Първи"_s, u"A"_s) + multichoice(u"Втори"_s, u"B"_s),
            { choice(u"A"_s, kThreeFourFive, 1), choice(u"B"_s, kThreeFourFive, 1) } }),
    [](const auto &info) { return std::string(info.param.name); });

// The question is placed between two readable ones. listed is the name on the skipped note, the
// question's name in „“ quotes.
struct RefusedCase
{
    const char *name;
    QString question;
    std::string listed;
    std::string reason;
};

class XmlRefused : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(XmlRefused, IsListedWithItsReason)
{
    // Readable questions before and after the refused one show that it neither stops the reading
    // nor drops its neighbours.
    const QuestionImport import = readMoodleXml(
        quiz(multichoice(u"Преди"_s, u"A"_s) + GetParam().question + multichoice(u"След"_s, u"B"_s)));
    ASSERT_TRUE(import.fileRead()) << import.fault.toStdString();
    EXPECT_EQ(import.questions.size(), 2U) << ImportFixture::described(import);
    // ASSERT so that front() below never reads an empty list.
    ASSERT_EQ(import.skipped.size(), 1U) << ImportFixture::described(import);
    EXPECT_EQ(import.skipped.front().name.toStdString(), GetParam().listed);
    EXPECT_EQ(import.skipped.front().reason.toStdString(), GetParam().reason);
}

// The ending shared by every refused type's reason.
const std::string kOnlyChoice = "; тестът има само въпроси с избор на един верен отговор.";

QString typed(const QString &type)
{
    // A question of the given type with a text and one answer at fraction 100.
    return question(
        type, u"Друг вид"_s, textField(u"questiontext"_s, u"<p>Текст</p>"_s) + answer(u"100"_s, u"true"_s));
}

QString withAnswers(const QString &answers)
{
    // A multichoice named „Отговори“, with text Q and only the answers given.
    return question(u"multichoice"_s, u"Отговори"_s, textField(u"questiontext"_s, u"Q"_s) + answers);
}

// Known types are named in Bulgarian; a type the reader does not know, such as ordering, is named
// by its own type string.
INSTANTIATE_TEST_SUITE_P(Types, XmlRefused,
    ::testing::Values(RefusedCase { "TrueFalse", typed(u"truefalse"_s), "„Друг вид“",
                          "въпрос от вида „вярно/невярно“" + kOnlyChoice },
        RefusedCase { "ShortAnswer", typed(u"shortanswer"_s), "„Друг вид“",
            "въпрос от вида „кратък отговор“" + kOnlyChoice },
        RefusedCase { "Numerical", typed(u"numerical"_s), "„Друг вид“",
            "въпрос от вида „числов отговор“" + kOnlyChoice },
        RefusedCase {
            "Matching", typed(u"matching"_s), "„Друг вид“", "въпрос от вида „съпоставяне“" + kOnlyChoice },
        RefusedCase { "Essay", typed(u"essay"_s), "„Друг вид“", "въпрос от вида „есе“" + kOnlyChoice },
        RefusedCase { "Description", typed(u"description"_s), "„Друг вид“",
            "въпрос от вида „описание (текст без въпрос)“" + kOnlyChoice },
        RefusedCase { "Cloze", typed(u"cloze"_s), "„Друг вид“",
            "въпрос от вида „вградени отговори (Cloze)“" + kOnlyChoice },
        RefusedCase {
            "Calculated", typed(u"calculated"_s), "„Друг вид“", "въпрос от вида „изчисляем“" + kOnlyChoice },
        RefusedCase {
            "AddOn", typed(u"ordering"_s), "„Друг вид“", "въпрос от вида „ordering“" + kOnlyChoice }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Answers, XmlRefused,
    ::testing::Values(
        RefusedCase { "TwoRight", withAnswers(answer(u"100"_s, u"a"_s) + answer(u"100"_s, u"b"_s)),
            "„Отговори“", "има 2 верни отговора (по 100 %), а въпрос на теста има точно един." },
        RefusedCase { "PartialCredit",
            withAnswers(answer(u"33.33333"_s, u"a"_s) + answer(u"33.33333"_s, u"b"_s)
                + answer(u"33.33334"_s, u"c"_s)),
            "„Отговори“",
            "отговор 1 носи 33,33333 % от точките; въпрос на теста има един верен отговор (100 %) и неверни "
            "(0 %)." },
        RefusedCase { "Penalty", withAnswers(answer(u"100"_s, u"a"_s) + answer(u"-50"_s, u"b"_s)),
            "„Отговори“",
            "отговор 2 носи -50 % от точките; въпрос на теста има един верен отговор (100 %) и неверни (0 "
            "%)." },
        RefusedCase { "NoRight", withAnswers(answer(u"0"_s, u"a"_s) + answer(u"0"_s, u"b"_s)), "„Отговори“",
            "нито един отговор не носи всички точки (100 %), а въпрос на теста има точно един верен." },
        RefusedCase { "SixAnswers",
            withAnswers(answer(u"100"_s, u"a"_s) + answer(u"0"_s, u"b"_s).repeated(5)), "„Отговори“",
            "има 6 отговора, а въпрос на теста има от 2 до 5." },
        RefusedCase { "OneAnswer", withAnswers(answer(u"100"_s, u"a"_s)), "„Отговори“",
            "има 1 отговор, а въпрос на теста има от 2 до 5." },
        RefusedCase {
            "NoAnswers", withAnswers({}), "„Отговори“", "няма отговори, а въпрос на теста има от 2 до 5." },
        RefusedCase { "TextTooLong",
            question(u"multichoice"_s, u"Дълъг"_s,
                textField(u"questiontext"_s, QString(BankLimits::kMaxTextLength + 1, u'ъ'))
                    + answer(u"100"_s, u"a"_s) + answer(u"0"_s, u"b"_s)),
            "„Дълъг“", "текстът на въпроса е дълъг 2001 знака, а текст в теста може да е най-много 2000." },
        RefusedCase { "FigureWordsTooLong",
            withAnswers(answer(u"100"_s, u"a"_s) + answer(u"0"_s, u"b"_s))
                .replace(u"<![CDATA[Q]]>"_s,
                    u"<![CDATA[Q<img src=\"@@PLUGINFILE@@/f.png\" alt=\"%1\">]]></text><file name=\"f.png\" "
                    "encoding=\"base64\">iVBORw0KGgo=</file><text>"_s.arg(
                        QString(BankLimits::kMaxTextLength + 1, u'ъ'))),
            "„Отговори“",
            "описанието на картинката е дълго 2001 знака, а текст в теста може да е най-много 2000." }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(XmlLeftOut, AnAnswersOwnFeedbackIsTold)
{
    const QuestionImport import = readMoodleXml(quiz(question(u"multichoice"_s, u"Сбор"_s,
        textField(u"questiontext"_s, u"Колко е 2+2?"_s) + answer(u"100"_s, u"4"_s, u"<p>Браво!</p>"_s)
            + answer(u"0"_s, u"5"_s, u"<p></p>"_s))));
    // The question is still imported; the dropped answer feedback is recorded as one left-out note
    // that names the question.
    ASSERT_EQ(import.questions.size(), 1U) << ImportFixture::described(import);
    ASSERT_EQ(import.leftOut.size(), 1U) << ImportFixture::described(import);
    EXPECT_EQ(import.leftOut.front().name.toStdString(), "„Сбор“");
    EXPECT_EQ(import.leftOut.front().reason.toStdString(),
        "обратната връзка към отговорите не влиза в теста, който няма къде да я покаже.");
}

// A PNG of one point, as Moodle would carry it.
const QByteArray kPngBase64
    = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

QString file(const QString &name, const QString &base64, const QString &more = u" path=\"/\""_s)
{
    // more goes between the name and the encoding. It defaults to path="/", and an empty one
    // writes no path at all.
    return u"<file name=\"%1\"%3 encoding=\"base64\">%2</file>\n"_s.arg(name, base64, more);
}

QString pictureQuestion(const QString &text, const QString &files, const QString &feedback = {})
{
    // The files follow <text> inside <questiontext>, where the picture rows expect them; feedback
    // fills the general feedback.
    return question(u"multichoice"_s, u"Чертеж"_s,
        u"<questiontext format=\"html\"><text><![CDATA[%1]]></text>\n%2</questiontext>\n"_s.arg(text, files)
            + textField(u"generalfeedback"_s, feedback) + answer(u"100"_s, u"a"_s) + answer(u"0"_s, u"b"_s));
}

// The question markup, and the figure's expected file name and alt words.
struct PictureCase
{
    const char *name;
    QString question;
    std::string figureFile;
    std::string figureText;
};

class XmlPicture : public ::testing::TestWithParam<PictureCase>
{
};

// The picture keeps the file's bytes, name and words; the editor makes a
// figure of it.
TEST_P(XmlPicture, ComesInAsTheFigureWithItsBytesAndWords)
{
    const QuestionImport import = readMoodleXml(quiz(GetParam().question));
    ASSERT_EQ(import.questions.size(), 1U) << ImportFixture::described(import);
    const BankQuestion &question = import.questions.front();
    // With the picture removed and the blanks around it collapsed, every row's text reads "Виж
    // чертежа.".
    EXPECT_EQ(question.text.toStdString(), "Виж чертежа.");
    EXPECT_EQ(question.figureFile.toStdString(), GetParam().figureFile);
    // The bytes equal the decoded kPngBase64 in every row, however the base64 was broken over
    // lines.
    EXPECT_EQ(question.figureBytes, QByteArray::fromBase64(kPngBase64));
    EXPECT_EQ(question.figureText.toStdString(), GetParam().figureText);
}

const QString kPng = QString::fromLatin1(kPngBase64);

// The <img> source holds the file's path and name URL-encoded, so AsMoodleWritesIt matches "ъгъл
// 1.png". InAFolder joins path="/чертежи/" to the name and ignores the "?time=" query. A file
// without a path still matches, and base64 split by newlines and blanks decodes the same. A file
// the text does not use, even one that is not base64, changes nothing.
INSTANTIATE_TEST_SUITE_P(Rows, XmlPicture,
    ::testing::Values(
        PictureCase { "AsMoodleWritesIt",
            pictureQuestion(
                u"<p>Виж чертежа.</p><p><img src=\"@@PLUGINFILE@@/%D1%8A%D0%B3%D1%8A%D0%BB%201.png\" "
                "alt=\"Ъгъл от 30°\" width=\"48\" height=\"48\" class=\"img-fluid\"></p>"_s,
                file(u"ъгъл 1.png"_s, kPng)),
            "ъгъл 1.png", "Ъгъл от 30°" },
        PictureCase { "InAFolder",
            pictureQuestion(
                u"<p>Виж <img src=\"@@PLUGINFILE@@/чертежи/a.png?time=1700000000\" alt=\"\">чертежа.</p>"_s,
                file(u"a.png"_s, kPng, u" path=\"/чертежи/\""_s)),
            "a.png", "" },
        PictureCase { "WithoutAPath",
            pictureQuestion(u"<p>Виж чертежа.<img src=\"@@PLUGINFILE@@/a.png\" alt=\"a &amp; b\"/></p>"_s,
                file(u"a.png"_s, kPng, {})),
            "a.png", "a & b" },
        PictureCase { "Base64OverLines",
            pictureQuestion(u"<p>Виж чертежа.</p><img src=\"@@PLUGINFILE@@/a.png\">"_s,
                file(u"a.png"_s, kPng.left(10) + u"\n  "_s + kPng.mid(10, 20) + u"\r\n"_s + kPng.mid(30))),
            "a.png", "" },
        PictureCase { "OtherFilesOfTheTextUnused",
            pictureQuestion(u"<p>Виж чертежа.</p><img src=\"@@PLUGINFILE@@/b.png\">"_s,
                file(u"a.png"_s, u"не е base64"_s) + file(u"b.png"_s, kPng)),
            "b.png", "" }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Pictures, XmlRefused,
    ::testing::Values(
        RefusedCase { "TwoPictures",
            pictureQuestion(u"<img src=\"@@PLUGINFILE@@/a.png\"><img src=\"@@PLUGINFILE@@/b.png\">"_s,
                file(u"a.png"_s, kPng) + file(u"b.png"_s, kPng)),
            "„Чертеж“", "въпросът има 2 картинки, а въпрос на теста има най-много един чертеж." },
        RefusedCase { "FileMissing",
            pictureQuestion(u"<img src=\"@@PLUGINFILE@@/a.png\">"_s, file(u"b.png"_s, kPng)), "„Чертеж“",
            "картинката „a.png“ липсва във файла." },
        RefusedCase { "OnTheWeb", pictureQuestion(u"<img src=\"https://example.org/a.png\">"_s, {}),
            "„Чертеж“",
            "картинката „https://example.org/a.png“ не е във файла, а само е посочена с адреса си; добавете "
            "я като "
            "чертеж в редактора." },
        RefusedCase { "NotBase64",
            pictureQuestion(u"<img src=\"@@PLUGINFILE@@/a.png\">"_s, file(u"a.png"_s, u"***"_s)), "„Чертеж“",
            "картинката „a.png“ е повредена: записът ѝ не е base64." },
        RefusedCase { "OtherEncoding",
            pictureQuestion(u"<img src=\"@@PLUGINFILE@@/a.png\">"_s,
                u"<file name=\"a.png\" path=\"/\" encoding=\"hex\">00</file>"_s),
            "„Чертеж“", "картинката „a.png“ е записана като „hex“, а не като base64." },
        RefusedCase { "EmptyFile",
            pictureQuestion(u"<img src=\"@@PLUGINFILE@@/a.png\">"_s, file(u"a.png"_s, {})), "„Чертеж“",
            "картинката „a.png“ е празна." },
        RefusedCase { "InTheExplanation",
            pictureQuestion(u"Текст"_s, file(u"a.png"_s, kPng), u"<img src=\"@@PLUGINFILE@@/a.png\">"_s),
            "„Чертеж“", "обяснението има картинка, а обяснението в теста е само текст." },
        RefusedCase { "InAnAnswer",
            withAnswers(answer(u"100"_s, u"<img src=\"@@PLUGINFILE@@/a.png\">"_s) + answer(u"0"_s, u"b"_s)),
            "„Отговори“", "отговор 1 има картинка, а отговорите в теста са само текст." }),
    [](const auto &info) { return std::string(info.param.name); });

struct FaultCase
{
    const char *name;
    QByteArray xml;
    std::string fault;
};

class XmlFault : public ::testing::TestWithParam<FaultCase>
{
};

// A file that cannot be read as a whole gives no question at all, not even
// those before its fault.
TEST_P(XmlFault, RefusesTheWholeFileWithOneMessage)
{
    // The fault is compared exactly, and the checks below require that nothing at all was read
    // before it.
    const QuestionImport import = readMoodleXml(GetParam().xml);
    EXPECT_EQ(import.fault.toStdString(), GetParam().fault);
    EXPECT_TRUE(import.questions.empty()) << ImportFixture::described(import);
    EXPECT_TRUE(import.skipped.empty()) << ImportFixture::described(import);
}

INSTANTIATE_TEST_SUITE_P(Rows, XmlFault,
    ::testing::Values(FaultCase { "TagsThatDoNotClose", "<quiz>\n<question type=\"multichoice\">\n</quiz>",
                          "Файлът не е правилен XML: грешка на ред 3, знак 7." },
        FaultCase { "CutShort", quiz(multichoice(u"Сбор"_s, u"Q"_s)).chopped(20),
            "Файлът свършва, преди XML данните в него да са затворени (ред 18): може би е изтеглен или "
            "записан "
            "наполовина." },
        FaultCase { "AnotherKindOfXml", "<?xml version=\"1.0\"?>\n<html><body>Въпрос</body></html>",
            "Файлът е XML, но не е от Moodle: основният му елемент е <html>, а трябва да е <quiz>." },
        FaultCase { "HtmlEntityOutsideCdata",
            "<quiz><question type=\"multichoice\"><name><text>a&nbsp;b</text></name></question></quiz>",
            "Файлът не е правилен XML: грешка на ред 1, знак 54." },
        FaultCase { "NotUtf8",
            "<quiz>\n<question type=\"multichoice\"><name><text>\xca\xee\xeb\xea\xee</text></name></question>"
            "</quiz>",
            "Файлът не е в кодировка UTF-8, а Moodle XML се записва в UTF-8: запишете го отново в UTF-8." },
        FaultCase { "Doctype",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY a \"b\">\n]>\n<quiz></quiz>",
            "Файлът съдържа декларация <!DOCTYPE> (ред 4). Файл от Moodle няма такава, а чрез нея един файл "
            "може да се "
            "разрасне при четене до гигабайти, затова не се чете." }),
    [](const auto &info) { return std::string(info.param.name); });

struct CategoryCase
{
    const char *name;
    QString category;
    std::string title;
};

class XmlCategory : public ::testing::TestWithParam<CategoryCase>
{
};

TEST_P(XmlCategory, SuggestsItsLastNameAsTheTitle)
{
    // The category comes before the question it holds.
    const QuestionImport import = readMoodleXml(quiz(GetParam().category + multichoice(u"Сбор"_s, u"Q"_s)));
    EXPECT_EQ(import.questions.size(), 1U) << ImportFixture::described(import);
    EXPECT_EQ(import.suggestedTitle.toStdString(), GetParam().title);
}

// The title is the path's last segment after "/". "//" stands for a slash inside a name, and the
// old form holds the path directly in <category> with its blanks trimmed. A path of only
// $system$/top gives an empty title.
INSTANTIATE_TEST_SUITE_P(Rows, XmlCategory,
    ::testing::Values(
        CategoryCase { "AsMoodleExportsIt",
            u"<question type=\"category\"><category><text>$course$/top/По подразбиране за 7 клас/Ъгли</text>"
            "</category><info format=\"moodle_auto_format\"><text>Ъгли</text></info></question>"_s,
            "Ъгли" },
        CategoryCase { "OldFormWithoutText",
            u"<question type=\"category\"><category>\n  tom/dick/harry\n</category></question>"_s, "harry" },
        CategoryCase { "SlashWrittenTwice",
            u"<question type=\"category\"><category><text>$course$/Дроби 1//2</text></category></question>"_s,
            "Дроби 1/2" },
        CategoryCase { "TopOnly",
            u"<question type=\"category\"><category><text>$system$/top</text></category></question>"_s, "" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
