// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/messagecap.h"
#include "editor_model/openinglimits.h"
#include "quiz_session/programbank.h"
#include "support/bankfixture.h"
#include "support/editorfixture.h"
#include "support/hostilefolders.h"
#include "support/largebank.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A folder written by one of the hostile makers.
class HostileTest
{
public:
    // write() reports whether the folder could be made; each test asserts this before opening it.
    explicit HostileTest(const QByteArray &json, const QByteArray &figure = {})
    {
        written = HostileFolder::write(m_dir.path(), json, figure);
    }
    QString folder() const { return m_dir.path(); }
    bool written = false;

private:
    QTemporaryDir m_dir;
};

// Decoding the bomb goes over a 1448 × 1448 picture some eighty thousand
// times: half a minute, where the checker refuses it in a millisecond.
TEST(ScanBomb, InAFolderIsRefusedWithTheCheckersMessageAndNeverDecoded)
{
    // A bank with a figure, whose figure file is the scan bomb.
    const HostileTest test(HostileFolder::withFigure(), HostileFolder::scanBomb());
    ASSERT_TRUE(test.written);
    // std::clock counts processor time, so the bound is on work done and not on a busy machine.
    const std::clock_t start = std::clock();
    EditorModel model;
    ASSERT_TRUE(model.open(test.folder()).opened);
    // A null picture shows the figure was refused without decoding; the loop below checks that
    // edits, which show the figure again, do not decode it either.
    EXPECT_TRUE(model.figurePicture(0).isNull());
    // Each letter typed shows the question's figure again.
    for (const QString &typed : { u"Колко е ъгъл A"_s, u"Колко е ъгъл"_s }) {
        model.setQuestionText(0, typed);
        EXPECT_TRUE(model.figurePicture(0).isNull());
    }
    EXPECT_LT(std::clock() - start, LargeBankSize::kBound);

    // The checker must give exactly one fault, and the editor must show the same list beside the
    // figure field.
    const QStringList checked = checkProgramBank(test.folder()).faults;
    ASSERT_EQ(checked.size(), 1) << checked.join(u'\n').toStdString();
    EXPECT_TRUE(checked.first().contains(u"части (scans), а може да има най-много 40"_s))
        << checked.first().toStdString();
    EXPECT_EQ(model.faultsAt({ BankPlace::Field::Figure, 0 }), checked);
}

TEST(ScanBomb, BroughtInIsRefusedWithTheCheckersWordsAndNeverDecoded)
{
    EditorFixture::OpenTest test;
    const QTemporaryDir pictures;
    const QString bomb = QDir(pictures.path()).filePath(u"bomb.jpg"_s);
    EditorFixture::writeFile(bomb, HostileFolder::scanBomb());
    const std::clock_t start = std::clock();
    // The import alone is timed, which covers the refusal path of importFigure.
    const FigureImport import = test.model.importFigure(0, bomb);
    EXPECT_LT(std::clock() - start, LargeBankSize::kBound);
    EXPECT_FALSE(import.taken());
    EXPECT_TRUE(import.fault.startsWith(u"Файлът „bomb.jpg“ е записан на "_s)) << import.fault.toStdString();
    EXPECT_TRUE(import.fault.contains(u"части (scans), а може да има най-много 40"_s))
        << import.fault.toStdString();
    EXPECT_TRUE(test.model.question(0).figure.fileName.isEmpty());
}

// What the editor could not take in is told as the first of it and a count.
TEST(ManyProblems, AreToldFirstAndCounted)
{
    constexpr int kLeftOut = 50;
    // MessageCap::kOpening plus 50 unknown fields: the opening shows kOpening of them and one
    // closing line counting the 50 left out.
    const HostileTest test(HostileFolder::withUnknownFields(MessageCap::kOpening + kLeftOut));
    ASSERT_TRUE(test.written);
    EditorModel model;
    const EditorModel::Opened opened = model.open(test.folder());
    ASSERT_TRUE(opened.opened);
    ASSERT_EQ(opened.problems.size(), MessageCap::kOpening + 1);
    EXPECT_EQ(opened.problems.first().toStdString(),
        "bank.json: непознато поле „x0“ (ред 2, знак 1); позволени са settings, note, questions.");
    EXPECT_EQ(opened.problems.last(), u"… и още %1."_s.arg(kLeftOut));
    // Unknown fields do not stop the bank from opening; all three questions are there.
    EXPECT_EQ(model.questionCount(), 3);
}

// A test past the bounds of what the editor opens is refused whole, with
// each bound it breaks, and the test open before stays.
struct BeyondCase
{
    const char *name;
    std::function<void(BankFile &)> enlarge;
    const char *fault;
};

class BeyondOpeningLimits : public ::testing::TestWithParam<BeyondCase>
{
};

TEST_P(BeyondOpeningLimits, IsNotOpenedAndSaysWhy)
{
    // The over-bound bank is opened into a model that already holds a test, to show that the
    // refusal keeps both its document and its folder.
    BankFile bank = Fixture::bank(3);
    GetParam().enlarge(bank);
    const Fixture::Folder folder(bank);
    EditorFixture::OpenTest before;
    const EditorDocument kept = before.model.document();
    const EditorModel::Opened opened = before.model.open(folder.path());
    EXPECT_FALSE(opened.opened);
    EXPECT_EQ(opened.problems.join(u'\n').toStdString(), GetParam().fault);
    EXPECT_EQ(before.model.document(), kept);
    EXPECT_EQ(before.model.folder(), before.folder());
}

INSTANTIATE_TEST_SUITE_P(Bounds, BeyondOpeningLimits,
    ::testing::Values(
        BeyondCase { "Questions", [](BankFile &b) { b = Fixture::bank(OpeningLimits::kMaxQuestions + 1); },
            "Тестът има 59 въпроса, а редакторът отваря тест с най-много 58 (програмата за ученика "
            "иска от 3 до 29)." },
        BeyondCase { "Answers",
            [](BankFile &b) {
                b.questions[1] = Fixture::question(u"Много"_s, OpeningLimits::kMaxAnswers + 1, 1);
            },
            "Въпрос №2 има 11 отговора, а редакторът отваря въпрос с най-много 10 (програмата за ученика "
            "иска "
            "от 2 до 5)." },
        BeyondCase { "SolutionLines",
            [](BankFile &b) {
                // Running to kMaxLines inclusive adds kMaxLines + 1 lines, 101 in the message.
                for (int line = 0; line <= OpeningLimits::kMaxLines; ++line)
                    b.questions[0].explanation << u"ред"_s;
            },
            "Решението на въпрос №1 има 101 реда, а редакторът отваря най-много 100." },
        BeyondCase { "NoteLinesAndALongAnswer",
            [](BankFile &b) {
                for (int line = 0; line <= OpeningLimits::kMaxLines; ++line)
                    b.note << u"ред"_s;
                // "ъгъл " is five characters, so repeating it kMaxTextLength / 5 times fills
                // exactly 10000, and the extra 'x' makes 10001. Both faults are expected, note
                // first, joined by a newline.
                b.questions[2].answers[3] = u"ъгъл "_s.repeated(OpeningLimits::kMaxTextLength / 5) + u'x';
            },
            "Бележката има 101 реда, а редакторът отваря най-много 100.\nВъпрос №3 има текст от 10001 знака, "
            "а редакторът отваря текстове от най-много 10000 (програмата за ученика иска до 2000)." }),
    [](const auto &info) { return std::string(info.param.name); });

// At every bound at once the test opens, with its faults beside its fields.
TEST(OpeningLimits, TakeATestAtEveryBound)
{
    // Each limit is met exactly and none is passed, so the test opens; it still cannot export,
    // since 58 questions and the other counts lie past the student program's own bounds.
    BankFile bank = Fixture::bank(OpeningLimits::kMaxQuestions);
    bank.questions[0] = Fixture::question(u"Много"_s, OpeningLimits::kMaxAnswers, 1);
    for (int line = 0; line < OpeningLimits::kMaxLines; ++line) {
        bank.note << u"ред"_s;
        bank.questions[1].explanation << u"ред"_s;
    }
    bank.questions[2].text = QString(OpeningLimits::kMaxTextLength, u'ъ');
    const Fixture::Folder folder(bank);
    EditorModel model;
    const EditorModel::Opened opened = model.open(folder.path());
    EXPECT_TRUE(opened.opened) << opened.problems.join(u'\n').toStdString();
    EXPECT_FALSE(model.canExport());
}

} // namespace

} // namespace Velt
