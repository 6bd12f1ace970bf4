// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankfile.h"
#include "bank/figure/bankfigure.h"
#include "editor_model/questionclipboard.h"
#include "support/editorfixture.h"
#include "support/filecontent.h"
#include "support/jpegfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Place of the first question's figure, compared between the source and the target.
const BankPlace kFigureOfFirst { BankPlace::Field::Figure, 0, -1 };

// Returns the questions by value, so the result keeps the state at the call even after later
// edits.
std::vector<EditorQuestion> questionsOf(const EditorModel &model)
{
    return model.document().questions;
}

// Every question of the small test pasted into a brand new test: the test
// takes them, as one step, and keeps them when it is saved.
TEST(QuestionsCopied, IntoANewTestAreTheSameQuestions)
{
    EditorFixture::OpenTest source;
    // Indices 0 to 3 are all four questions of the small test.
    const std::unique_ptr<QMimeData> mime = source.model.copyQuestions({ 0, 1, 2, 3 });
    ASSERT_TRUE(mime);
    EditorModel target;
    target.startNew();

    ASSERT_TRUE(target.canPaste(*mime));
    ASSERT_TRUE(target.pasteQuestions(0, *mime));
    EXPECT_EQ(questionsOf(target), questionsOf(source.model));
    EXPECT_TRUE(target.isModified());
    // The whole paste is one undo step, so one undo below empties the test again.
    EXPECT_EQ(target.undoStack()->count(), 1);

    const QTemporaryDir folder;
    // Saving and reopening shows that the pasted figures are written along with their bytes.
    ASSERT_EQ(target.save(folder.path()).toStdString(), "");
    EditorModel reopened;
    ASSERT_TRUE(reopened.open(folder.path()).opened);
    EXPECT_EQ(questionsOf(reopened), questionsOf(source.model));

    target.undoStack()->undo();
    EXPECT_TRUE(questionsOf(target).empty());
}

// A figure pasted where its name is taken, by a question or by a file of the
// teacher's own, comes under a name of its own with its bytes, and saving
// writes it beside the one it could have overwritten.
TEST(QuestionsCopied, TakeAFigureNameFreeInTheirNewTest)
{
    // Both tests are the small test, so the target already uses figure.jpg. Writing figure-2.jpg
    // into its folder takes that name too, so the pasted figure must come in as figure-3.jpg.
    EditorFixture::OpenTest source;
    EditorFixture::OpenTest target;
    const QDir folder(target.folder());
    EditorFixture::writeFile(folder.filePath(u"figure-2.jpg"_s), "the teacher's own");
    // The target's own figure bytes, checked after saving to show they were not overwritten.
    const QByteArray ownFigure = target.model.question(EditorFixture::kFigureQuestion).figure.bytes;
    const EditorQuestion copied = source.model.question(EditorFixture::kFigureQuestion);

    ASSERT_TRUE(
        target.model.pasteQuestions(0, *source.model.copyQuestions({ EditorFixture::kFigureQuestion })));
    // Everything but the file name stays as it was copied.
    EditorQuestion expected = copied;
    expected.figure.fileName = u"figure-3.jpg"_s;
    EXPECT_EQ(target.model.question(0), expected);

    ASSERT_EQ(target.model.save(target.folder()).toStdString(), "");
    EXPECT_EQ(fileContent(folder.filePath(u"figure-3.jpg"_s)), copied.figure.bytes);
    EXPECT_EQ(fileContent(folder.filePath(u"figure-2.jpg"_s)), "the teacher's own");
    EXPECT_EQ(fileContent(folder.filePath(u"figure.jpg"_s)), ownFigure);
}

TEST(QuestionsCopied, CarryAKeyThatMatchesNoAnswer)
{
    BankFile bank = EditorFixture::smallBank();
    // The key "a9" matches none of the answers.
    bank.questions[0].key = u"a9"_s;
    EditorFixture::OpenTest source(bank);
    EditorModel target;
    ASSERT_TRUE(target.pasteQuestions(0, *source.model.copyQuestions({ 0 })));
    // In the editor the key becomes kNoKey and the text is kept in unmatchedKey. Writing the bank
    // puts "a9" back as the key.
    EXPECT_EQ(target.question(0).key, EditorQuestion::kNoKey);
    EXPECT_EQ(target.question(0).unmatchedKey, u"a9"_s);
    EXPECT_EQ(target.bankFile().questions.front().key, u"a9"_s);
}

// The build would refuse the figure: it comes with its bytes and the fault
// they have, as it stood in the test it was copied from.
TEST(QuestionsCopied, FigureTheBuildRefusesComesWithItsFault)
{
    BankFile bank = EditorFixture::smallBank();
    // A 400 × 300 picture is larger than the figure box, so the source already has a figure fault.
    bank.questions[0].figureFile = u"wide.jpg"_s;
    bank.questions[0].figureBytes = JpegFixture::jpeg(QSize(400, 300));
    bank.questions[0].figureText = u"Широк чертеж"_s;
    EditorFixture::OpenTest source(bank);
    ASSERT_FALSE(source.model.faultsAt(kFigureOfFirst).isEmpty());

    EditorModel target;
    ASSERT_TRUE(target.pasteQuestions(0, *source.model.copyQuestions({ 0 })));
    EXPECT_EQ(target.question(0).figure, source.model.question(0).figure);
    // The messages can be compared directly because the question stands at index 0 in both tests.
    EXPECT_EQ(target.faultsAt(kFigureOfFirst), source.model.faultsAt(kFigureOfFirst));
}

// A figure whose file its test could not read has no bytes to travel with:
// in another test it is missing, and a copy in its own test names the same
// file as the question it was copied from.
TEST(QuestionsCopied, FigureWithoutItsFile)
{
    EditorFixture::OpenTest source;
    // The figure file is deleted before reopening, so the question keeps its figure name but has
    // no bytes.
    ASSERT_TRUE(QFile::remove(QDir(source.folder()).filePath(u"figure.jpg"_s)));
    ASSERT_TRUE(source.model.open(source.folder()).opened);
    const BankPlace sourcePlace { BankPlace::Field::Figure, EditorFixture::kFigureQuestion, -1 };
    ASSERT_EQ(
        source.model.faultsAt(sourcePlace), QStringList { u"Въпрос №2: чертежът „figure.jpg“ липсва."_s });

    EditorModel target;
    // Pasted after question 0, the figure question lands at index 1, so its missing-figure fault
    // reads №2 as it did in the source.
    ASSERT_TRUE(target.pasteQuestions(0, *source.model.copyQuestions({ 0, EditorFixture::kFigureQuestion })));
    const BankPlace targetPlace { BankPlace::Field::Figure, 1, -1 };
    EXPECT_EQ(target.faultsAt(targetPlace), QStringList { u"Въпрос №2: чертежът „figure.jpg“ липсва."_s });
    EXPECT_TRUE(target.question(1).figure.bytes.isEmpty());

    // Duplicating copies the figure as it stands, name and empty bytes alike, so both questions
    // name the same file.
    ASSERT_TRUE(source.model.duplicateQuestion(EditorFixture::kFigureQuestion));
    EXPECT_EQ(source.model.question(EditorFixture::kFigureQuestion + 1).figure,
        source.model.question(EditorFixture::kFigureQuestion).figure);
}

// For a word processor: the texts and the answers, lettered as the pupil's
// window letters them.
TEST(QuestionsCopied, AsPlainTextAreTheirTextsAndAnswers)
{
    EditorFixture::OpenTest source;
    // The answer is changed first so that the text shows the model's current answer.
    source.model.setAnswerText(2, 0, u"30°"_s);
    // The copied questions are renumbered from 1 in the order copied, so question 2 becomes "2.".
    // The answers are lettered A) onward, with a blank line between questions.
    EXPECT_EQ(source.model.copyQuestions({ 0, 2 })->text().toStdString(),
        "1. Въпрос 0\nA) a1\nB) a2\nC) a3\nD) a4\n\n2. Въпрос 2\nA) 30°\nB) a2\nC) a3\nD) a4\n");
}

TEST(QuestionsCopied, NoneWithoutAQuestionOfTheTest)
{
    EditorFixture::OpenTest source;
    // An empty list, index 4 past the last of the four questions, or a negative index gives no
    // data at all.
    EXPECT_FALSE(source.model.copyQuestions({}));
    EXPECT_FALSE(source.model.copyQuestions({ 0, 4 }));
    EXPECT_FALSE(source.model.copyQuestions({ -1 }));
}

TEST(QuestionsCopied, PlainTextAloneIsNoQuestion)
{
    QMimeData mime;
    // Text in the copied-text form carries no data of the editor's type, so it is not read as
    // questions.
    mime.setText(u"1. Въпрос\nA) a1\nB) a2\n"_s);
    EXPECT_FALSE(questionsFromMimeData(mime));
    EditorModel target;
    EXPECT_FALSE(target.canPaste(mime));
    EXPECT_FALSE(target.pasteQuestions(0, mime));
}

// Data under the editor's type that another program, or a damaged or hostile
// one, may have put there. Whatever the editor would not have written is
// refused whole, and nothing of it is pasted.
QJsonObject carriedQuestion()
{
    // A minimal question as the editor writes it: key 0 is an index into the two answers, with
    // empty figure text and an empty explanation.
    return { { u"text"_s, u"Въпрос"_s }, { u"answers"_s, QJsonArray { u"a1"_s, u"a2"_s } }, { u"key"_s, 0 },
        { u"figureText"_s, QString() }, { u"explanation"_s, QJsonArray {} } };
}

QByteArray carrying(const QJsonArray &questions)
{
    // Wraps the questions in an object under "questions", written as compact JSON.
    return QJsonDocument(QJsonObject { { u"questions"_s, questions } }).toJson(QJsonDocument::Compact);
}

QByteArray carryingOne(const std::function<void(QJsonObject &)> &change)
{
    // Starts from a fresh minimal question each time, so a change never carries over between rows.
    QJsonObject question = carriedQuestion();
    change(question);
    return carrying({ question });
}

QByteArray carryingMany(int count)
{
    QJsonArray questions;
    for (int q = 0; q < count; ++q)
        questions.append(carriedQuestion());
    return carrying(questions);
}

QByteArray carryingFigure(const QJsonValue &figure)
{
    return carryingOne([&figure](QJsonObject &q) { q.insert(u"figure"_s, figure); });
}

QJsonObject figureOfBytes(qint64 size)
{
    // size counts the decoded bytes. The base64 text is longer, 4 characters for every 3 bytes
    // rounded up.
    return { { u"name"_s, u"f.jpg"_s },
        { u"bytes"_s, QString::fromLatin1(QByteArray(size, 'x').toBase64()) } };
}

struct CarriedCase
{
    const char *name;
    std::function<QByteArray()> data;
    // Whether the data must be read as questions.
    bool taken;
};

class CarriedData : public ::testing::TestWithParam<CarriedCase>
{
};

// For refused data, the test also checks that an opened test is left exactly as it was, with no
// undo step.
TEST_P(CarriedData, IsTakenOnlyAsTheEditorWritesIt)
{
    QMimeData mime;
    mime.setData(questionsMimeType(), GetParam().data());
    EXPECT_EQ(questionsFromMimeData(mime).has_value(), GetParam().taken);
    if (GetParam().taken)
        return;
    EditorFixture::OpenTest test;
    const EditorDocument before = test.model.document();
    EXPECT_FALSE(test.model.canPaste(mime));
    EXPECT_FALSE(test.model.pasteQuestions(0, mime));
    EXPECT_EQ(test.model.document(), before);
    EXPECT_EQ(test.model.undoStack()->count(), 0);
}

// A key of -1 means no key, and unmatchedKey is accepted only beside it. A figure with empty bytes
// is accepted by name alone. 29 questions pass, while the 30 in TooLarge are refused.
INSTANTIATE_TEST_SUITE_P(AsWritten, CarriedData,
    ::testing::Values(CarriedCase { "OneQuestion", [] { return carryingOne([](QJsonObject &) {}); }, true },
        CarriedCase { "TwentyNineQuestions", [] { return carryingMany(29); }, true },
        CarriedCase { "NoKey", [] { return carryingOne([](QJsonObject &q) { q[u"key"_s] = -1; }); }, true },
        CarriedCase { "UnmatchedKey",
            [] {
                return carryingOne([](QJsonObject &q) {
                    q[u"key"_s] = -1;
                    q[u"unmatchedKey"_s] = u"a9"_s;
                });
            },
            true },
        CarriedCase { "FigureWithoutBytes",
            [] {
                return carryingFigure(QJsonObject { { u"name"_s, u"f.jpg"_s }, { u"bytes"_s, QString() } });
            },
            true },
        CarriedCase {
            "FigureAtTheLimit", [] { return carryingFigure(figureOfBytes(FigureLimits::kMaxBytes)); }, true },
        // The check finds it too long, as in bank.json; only more than
        // bank.json may hold is refused.
        CarriedCase { "TextOfThreeMegabytes",
            [] { return carryingOne([](QJsonObject &q) { q[u"text"_s] = QString(3'000'000, u'x'); }); },
            true }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Malformed, CarriedData,
    ::testing::Values(CarriedCase { "Empty", [] { return QByteArray(); }, false },
        CarriedCase { "NotJson", [] { return QByteArray("velt"); }, false },
        CarriedCase { "Truncated",
            [] {
                // Half of a valid document breaks off in the middle of its structure.
                const QByteArray whole = carryingMany(3);
                return whole.left(whole.size() / 2);
            },
            false },
        CarriedCase {
            "AList", [] { return QJsonDocument(QJsonArray { carriedQuestion() }).toJson(); }, false },
        CarriedCase { "NoQuestions", [] { return carrying({}); }, false },
        CarriedCase { "QuestionsNotAList",
            [] {
                // "questions" must be an array, not a single object.
                return QJsonDocument(QJsonObject { { u"questions"_s, carriedQuestion() } }).toJson();
            },
            false },
        CarriedCase { "QuestionNotAnObject", [] { return carrying({ u"Въпрос"_s }); }, false },
        CarriedCase { "DeeplyNested",
            []() -> QByteArray { return "{\"questions\":" + QByteArray(100'000, '['); }, false }),
    [](const auto &info) { return std::string(info.param.name); });

// The key must be a whole number from -1 to the last answer index, which with two answers is -1, 0
// or 1. So 2, -2, 0.5 and 1e300 are refused, as is the text "0".
INSTANTIATE_TEST_SUITE_P(WrongKinds, CarriedData,
    ::testing::Values(CarriedCase { "NoText",
                          [] { return carryingOne([](QJsonObject &q) { q.remove(u"text"_s); }); }, false },
        CarriedCase {
            "TextANumber", [] { return carryingOne([](QJsonObject &q) { q[u"text"_s] = 5; }); }, false },
        CarriedCase { "AnswersAText",
            [] { return carryingOne([](QJsonObject &q) { q[u"answers"_s] = u"a1"_s; }); }, false },
        CarriedCase { "AnswerNull",
            [] {
                // Every answer must be text, and one null refuses the whole data.
                return carryingOne([](QJsonObject &q) {
                    q[u"answers"_s] = QJsonArray { u"a1"_s, QJsonValue::Null };
                });
            },
            false },
        CarriedCase { "NoExplanation",
            [] { return carryingOne([](QJsonObject &q) { q.remove(u"explanation"_s); }); }, false },
        CarriedCase { "FigureTextAList",
            [] { return carryingOne([](QJsonObject &q) { q[u"figureText"_s] = QJsonArray {}; }); }, false },
        CarriedCase {
            "NoKey", [] { return carryingOne([](QJsonObject &q) { q.remove(u"key"_s); }); }, false },
        CarriedCase {
            "KeyAText", [] { return carryingOne([](QJsonObject &q) { q[u"key"_s] = u"0"_s; }); }, false },
        CarriedCase {
            "KeyNotWhole", [] { return carryingOne([](QJsonObject &q) { q[u"key"_s] = 0.5; }); }, false },
        CarriedCase { "KeyBeyondTheAnswers",
            [] { return carryingOne([](QJsonObject &q) { q[u"key"_s] = 2; }); }, false },
        CarriedCase {
            "KeyBelowNone", [] { return carryingOne([](QJsonObject &q) { q[u"key"_s] = -2; }); }, false },
        CarriedCase {
            "KeyHuge", [] { return carryingOne([](QJsonObject &q) { q[u"key"_s] = 1e300; }); }, false },
        CarriedCase { "UnmatchedKeyBesideAKey",
            [] { return carryingOne([](QJsonObject &q) { q[u"unmatchedKey"_s] = u"a9"_s; }); }, false },
        CarriedCase { "UnmatchedKeyANumber",
            [] {
                return carryingOne([](QJsonObject &q) {
                    q[u"key"_s] = -1;
                    q[u"unmatchedKey"_s] = 9;
                });
            },
            false },
        CarriedCase { "FigureAName", [] { return carryingFigure(u"f.jpg"_s); }, false },
        CarriedCase { "FigureWithoutAName",
            [] {
                // A figure needs a non-empty name, and its bytes must be base64 text.
                return carryingFigure(QJsonObject { { u"bytes"_s, QString() } });
            },
            false },
        CarriedCase { "FigureOfAnEmptyName",
            [] {
                return carryingFigure(QJsonObject { { u"name"_s, QString() }, { u"bytes"_s, QString() } });
            },
            false },
        CarriedCase { "FigureBytesNotBase64",
            [] {
                return carryingFigure(QJsonObject { { u"name"_s, u"f.jpg"_s }, { u"bytes"_s, u"@@@@"_s } });
            },
            false },
        CarriedCase { "FigureBytesANumber",
            [] {
                return carryingFigure(QJsonObject { { u"name"_s, u"f.jpg"_s }, { u"bytes"_s, 5 } });
            },
            false }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(TooLarge, CarriedData,
    ::testing::Values(CarriedCase { "ThirtyQuestions", [] { return carryingMany(30); }, false },
        CarriedCase { "HundredThousandQuestions",
            []() -> QByteArray {
                // Written as raw text: "[{}" plus 99,999 times ",{}" makes 100,000 objects, far
                // more than the 29 allowed.
                QByteArray data = "{\"questions\":[{}";
                for (int q = 1; q < 100'000; ++q)
                    data += ",{}";
                return data + "]}";
            },
            false },
        CarriedCase { "FigureOverTheLimit",
            [] { return carryingFigure(figureOfBytes(FigureLimits::kMaxBytes + 1)); }, false },
        CarriedCase { "HundredMegabyteFigure",
            [] {
                QByteArray data
                    = carryingFigure(QJsonObject { { u"name"_s, u"f.jpg"_s }, { u"bytes"_s, u"BYTES"_s } });
                // The 104,857,600 'A' characters are valid base64 and decode to 78,643,200 bytes,
                // so size alone must refuse this figure.
                return data.replace("BYTES", QByteArray(100 * 1024 * 1024, 'A'));
            },
            false },
        CarriedCase { "TextsBeyondBankJson",
            [] {
                // Each 'x' is one byte in UTF-8, so this text is one byte more than
                // BankFileLimits::kMaxBytes allows.
                return carryingOne(
                    [](QJsonObject &q) { q[u"text"_s] = QString(BankFileLimits::kMaxBytes + 1, u'x'); });
            },
            false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
