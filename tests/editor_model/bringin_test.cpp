// SPDX-License-Identifier: GPL-3.0-or-later
// Questions brought in from another program's file join the test as one
// step, their pictures made figures that fit the figure box.
#include "bank/figure/figurebox.h"
#include "support/bankfixture.h"
#include "support/editorfixture.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Encodes a fully transparent ARGB picture of the given size as PNG bytes in memory, so a test
// gets a readable picture of any size without a file. At 900 × 300 it is larger than the figure
// box and must be shrunk on the way in.
QByteArray png(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Builds a question as another program's file would give it: answers a, b and c, the key given as
// the text "b", and one explanation line. The picture name and bytes are passed in, and figure
// words are set only when a name is given, so a question without a picture has no figure text.
BankQuestion brought(const QString &text, const QString &pictureName = {}, const QByteArray &picture = {})
{
    BankQuestion question { text, { u"a"_s, u"b"_s, u"c"_s }, u"b"_s, pictureName, picture, {},
        { u"защото"_s } };
    if (!pictureName.isEmpty())
        question.figureText = u"Картина"_s;
    return question;
}

TEST(BringInQuestions, FitsTheirPicturesAndListsTheOnesThatCannotBeFigures)
{
    EditorFixture::OpenTest test;
    ASSERT_TRUE(test.opened.opened);
    EditorModel &model = test.model;
    const EditorDocument before = model.document();
    // Bringing in at questionCount() puts the new questions after the last one, so they start at
    // index at.
    const int at = model.questionCount();
    // The picture takes the name of the small test's own figure, which it
    // must not overwrite.
    const QString taken = before.questions.at(EditorFixture::kFigureQuestion).figure.fileName;
    // The first question carries a valid PNG under a name already in use, the second has no
    // picture, and the third has bytes that are not PNG. Only the third is expected to be turned
    // away.
    const auto result = model.bringInQuestions(at,
        { brought(u"Първи"_s, taken, png(QSize(900, 300))), brought(u"Втори без картина"_s),
            brought(u"Трети въпрос с повредена картина, дълъг над четиридесет знака"_s, u"x.png"_s,
                "не е PNG") });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->added, 2);
    ASSERT_EQ(result->refused.size(), 1);
    // The refused entry quotes the start of the long text, cut short with an ellipsis, and gives
    // the reason after the colon.
    EXPECT_TRUE(result->refused.first().startsWith(u"„Трети въпрос с повредена картина, дълъг…“: "_s))
        << result->refused.first().toStdString();

    ASSERT_EQ(model.questionCount(), at + 2);
    const EditorQuestion &first = model.document().questions.at(static_cast<std::size_t>(at));
    EXPECT_EQ(first.answers, (QStringList { u"a"_s, u"b"_s, u"c"_s }));
    // The key text "b" becomes an index into the answers: "b" is answers[1], so the key is 1.
    EXPECT_EQ(first.key, 1);
    EXPECT_EQ(first.explanation, QStringList { u"защото"_s });
    EXPECT_EQ(first.figureText, u"Картина"_s);
    // The names are compared ignoring case, so a name that differs only in letter case still
    // counts as taken.
    EXPECT_NE(first.figure.fileName.compare(taken, Qt::CaseInsensitive), 0);
    EXPECT_TRUE(first.figure.fileName.endsWith(u".jpg"_s));
    // Decoding the stored bytes checks the size actually kept: the 900 × 300 picture must end
    // within FigureBox::kWidth × FigureBox::kHeight.
    const QImage figure = QImage::fromData(first.figure.bytes);
    EXPECT_LE(figure.width(), FigureBox::kWidth);
    EXPECT_LE(figure.height(), FigureBox::kHeight);
    EXPECT_TRUE(model.document().questions.at(static_cast<std::size_t>(at + 1)).figure.fileName.isEmpty());

    // One step takes them all back.
    model.undoStack()->undo();
    // Comparing whole documents shows that the undo removed both questions and changed nothing
    // else.
    EXPECT_EQ(model.document(), before);
}

// Fixture::bank(27) leaves room for 2 questions, as the RoomForQuestions rows show, so 5 is too
// many. The call is refused whole rather than taking the 2 that fit, and no undo step is pushed.
TEST(BringInQuestions, TakesNothingWhenTheTestHasNoRoomForThemAll)
{
    EditorFixture::OpenTest test(Fixture::bank(27));
    ASSERT_TRUE(test.opened.opened);
    const EditorDocument before = test.model.document();
    const std::vector<BankQuestion> many(5, brought(u"Още един"_s));
    EXPECT_FALSE(test.model.bringInQuestions(0, many).has_value());
    EXPECT_EQ(test.model.document(), before);
    EXPECT_EQ(test.model.undoStack()->count(), 0);
}

// A test without a title takes the one the file suggests, in the same step
// as the questions; a test with one keeps it.
struct TitleCase
{
    const char *name;
    // Title set on the model before bringing in.
    QString title;
    // Title suggested by the brought-in file.
    QString suggested;
    // Title the model must have afterwards.
    QString after;
};

class TitleFromTheFile : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(TitleFromTheFile, IsTakenOnlyByATestWithoutOne)
{
    const TitleCase &row = GetParam();
    EditorModel model;
    ASSERT_TRUE(model.setTitle(row.title));
    const EditorDocument before = model.document();
    // setTitle may already have pushed a step, so counting after it isolates the one step that
    // bringing in adds.
    const int steps = model.undoStack()->count();
    const auto result
        = model.bringInQuestions(0, { brought(u"Първи"_s), brought(u"Втори"_s) }, row.suggested);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(model.title(), row.after);
    // result->title reports a title only when it was taken from the file. When the test keeps its
    // own title, result->title is empty.
    EXPECT_EQ(result->title, row.after == row.title ? QString() : row.after);
    EXPECT_EQ(model.undoStack()->count(), steps + 1);
    model.undoStack()->undo();
    EXPECT_EQ(model.document(), before);
}

// A title of spaces counts as none, and the file's suggestion loses its leading and trailing
// spaces before it is taken.
INSTANTIATE_TEST_SUITE_P(Rows, TitleFromTheFile,
    ::testing::Values(TitleCase { "NoTitleTakesTheFiles", {}, u"Ъгли"_s, u"Ъгли"_s },
        TitleCase { "BlanksAreNoTitle", u"   "_s, u"Ъгли"_s, u"Ъгли"_s },
        TitleCase { "TheFilesBlanksAreLeftOut", {}, u"  Ъгли в триъгълник "_s, u"Ъгли в триъгълник"_s },
        TitleCase { "AnOwnTitleStays", u"Моят тест"_s, u"Ъгли"_s, u"Моят тест"_s },
        TitleCase { "AFileWithoutOneLeavesNone", {}, {}, {} }),
    [](const ::testing::TestParamInfo<TitleCase> &info) { return std::string(info.param.name); });

// The room a window offers is what the model then takes: that many
// questions come in, one more does not, whichever side of the limits the
// test stands on.
struct RoomCase
{
    const char *name;
    int questions;
    // Passed as the second character to Fixture::settings. '1' turns on the guessing check, whose
    // copy takes one position of its own.
    char guessing;
    int room;
};

class RoomForQuestions : public ::testing::TestWithParam<RoomCase>
{
};

TEST_P(RoomForQuestions, IsWhatBringingInTakes)
{
    const RoomCase &row = GetParam();
    EditorFixture::OpenTest test(Fixture::bank(row.questions, Fixture::settings('0', row.guessing)));
    ASSERT_TRUE(test.opened.opened);
    EditorModel &model = test.model;
    EXPECT_EQ(model.roomForQuestions(), row.room);
    // One question more than the room must be refused.
    const std::vector<BankQuestion> tooMany(static_cast<std::size_t>(row.room + 1), brought(u"Още"_s));
    EXPECT_FALSE(model.bringInQuestions(0, tooMany).has_value());
    // With no room there is no fitting batch to try.
    if (row.room > 0) {
        const std::vector<BankQuestion> fitting(static_cast<std::size_t>(row.room), brought(u"Още"_s));
        const auto result = model.bringInQuestions(0, fitting);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->added, row.room);
        EXPECT_EQ(model.roomForQuestions(), 0);
    }
}

// The limit is 29 positions including the guessing copy, so room = 29 − questions − 1 when the
// check is on. For example, 0 questions with the check gives 28, 27 without it gives 2, and 28
// with it gives 0. A test already over the limit, at 31, gets 0 rather than a negative room.
INSTANTIATE_TEST_SUITE_P(Rows, RoomForQuestions,
    ::testing::Values(RoomCase { "EmptyWithTheGuessingCheck", 0, '1', 28 },
        RoomCase { "EmptyWithoutIt", 0, '0', 29 }, RoomCase { "BelowTheLeast", 2, '0', 27 },
        RoomCase { "NearlyFull", 27, '0', 2 }, RoomCase { "FullWithTheRepeatedQuestion", 28, '1', 0 },
        RoomCase { "FullerThanARunMayBe", 31, '0', 0 }),
    [](const ::testing::TestParamInfo<RoomCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
