// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bankfixture.h"
#include "support/editorfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using Part = DocumentChange::Part;

// An edit of the small test, what it makes of the document, and what a view
// is told to show again after it, after its undo and after its redo.
struct EditCase
{
    const char *name;
    std::function<bool(EditorModel &)> edit;
    std::function<void(EditorDocument &)> expect;
    DocumentChange redone;
    DocumentChange undone;
    const char *step;
};

class Edit : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(Edit, IsDoneUndoneAndRedone)
{
    EditorFixture::OpenTest test;
    // The problems joined one per line become the failure message, so an open that fails says why.
    ASSERT_TRUE(test.opened.opened) << test.opened.problems.join(u'\n').toStdString();
    EditorModel &model = test.model;
    // A snapshot of the document as opened: undo must bring the model back to exactly this value.
    const EditorDocument original = model.document();
    // The expected state is built by hand from a copy of the original, so the check does not
    // depend on the model's own edit code.
    EditorDocument expected = original;
    GetParam().expect(expected);
    // Every documentChanged signal is recorded in order. The model is the connection's context, so
    // the lambda can't outlive the model or the list it writes to.
    QList<DocumentChange> changes;
    QObject::connect(&model, &EditorModel::documentChanged, &model,
        [&changes](const DocumentChange &change) { changes << change; });

    // ASSERT and not EXPECT: a refused edit pushes no command, and the undo and redo below would
    // then test nothing.
    ASSERT_TRUE(GetParam().edit(model));
    EXPECT_EQ(model.document(), expected);
    EXPECT_TRUE(model.isModified());
    // Each edit must be exactly one undo step, named by the case's step text.
    ASSERT_EQ(model.undoStack()->count(), 1);
    EXPECT_EQ(model.undoStack()->undoText().toStdString(), GetParam().step);

    // Undo must restore the original and return to the clean state, not merely to a state equal to
    // it.
    model.undoStack()->undo();
    EXPECT_EQ(model.document(), original);
    EXPECT_FALSE(model.isModified());

    model.undoStack()->redo();
    EXPECT_EQ(model.document(), expected);
    // Exactly three signals, one for the edit, one for the undo and one for the redo. The undo one
    // may name a different row than the other two.
    EXPECT_EQ(changes, (QList<DocumentChange> { GetParam().redone, GetParam().undone, GetParam().redone }));
}

// Every settings edit, whether title or switch, reports the settings part with no index.
const DocumentChange kSettings { Part::Settings };

// A change inside the fields of question q, which needs no rows added, removed or reordered.
DocumentChange questionChange(int q)
{
    return { Part::Question, q };
}

// A change to the list of questions, reported at row q.
DocumentChange listChange(int q)
{
    return { Part::QuestionList, q };
}

// Takes an int index, as the model's API does, and converts it for the container's at().
EditorQuestion &at(EditorDocument &document, int q)
{
    return document.questions.at(static_cast<std::size_t>(q));
}

// The expected lines show where each setting lives: phrase mode at settings index 1, guessing
// check at 2, title at 3, explanations at 4, review buttons at 5. Turning a switch on rewrites its
// whole line to end in 1.
INSTANTIATE_TEST_SUITE_P(Settings, Edit,
    ::testing::Values(EditCase { "Title", [](EditorModel &m) { return m.setTitle(u"Ъгли и триъгълници"_s); },
                          [](EditorDocument &d) { d.settings[3] = u"Ъгли и триъгълници"_s; }, kSettings,
                          kSettings, "Заглавие" },
        EditCase { "PhraseModeOn", [](EditorModel &m) { return m.setSwitch(Switch::PhraseMode, true); },
            [](EditorDocument &d) { d.settings[1] = u"ЧЕО - фраза от 2 части - 1"_s; }, kSettings, kSettings,
            "Включване на режима на фраза" },
        EditCase { "GuessingCheckOn", [](EditorModel &m) { return m.setSwitch(Switch::GuessingCheck, true); },
            [](EditorDocument &d) { d.settings[2] = u"Проверка за Тото - 1"_s; }, kSettings, kSettings,
            "Включване на проверката за налучкване" },
        EditCase { "ExplanationsOn", [](EditorModel &m) { return m.setSwitch(Switch::Explanations, true); },
            [](EditorDocument &d) { d.settings[4] = u"Дава описание - 1"_s; }, kSettings, kSettings,
            "Включване на решенията в прегледа" },
        EditCase { "ReviewButtonsOn", [](EditorModel &m) { return m.setSwitch(Switch::ReviewButtons, true); },
            [](EditorDocument &d) { d.settings[5] = u"Дава обяснения - 1"_s; }, kSettings, kSettings,
            "Включване на бутоните „Напред“ и „Назад“ в прегледа" },
        EditCase { "Note", [](EditorModel &m) { return m.setNoteText(u"ред 1\n\nред 3"_s); },
            [](EditorDocument &d) {
                // The note is kept as lines: the text is split at each newline, so the blank line
                // in the middle becomes one empty string.
                d.note = { u"ред 1"_s, QString(), u"ред 3"_s };
            },
            { Part::Note }, { Part::Note }, "Бележка" }),
    [](const auto &info) { return std::string(info.param.name); });

// The small test has four questions. Index 4 is its end for insertion, and index 3 is its last
// question.
INSTANTIATE_TEST_SUITE_P(Questions, Edit,
    ::testing::Values(EditCase { "InsertFirst", [](EditorModel &m) { return m.insertQuestion(0); },
                          [](EditorDocument &d) {
                              // A new question has two empty answers and every other field at its
                              // default value.
                              EditorQuestion added;
                              added.answers = { QString(), QString() };
                              d.questions.insert(d.questions.begin(), added);
                          },
                          listChange(0), listChange(0), "Нов въпрос №1" },
        EditCase { "InsertLast", [](EditorModel &m) { return m.insertQuestion(4); },
            [](EditorDocument &d) {
                EditorQuestion added;
                added.answers = { QString(), QString() };
                d.questions.push_back(added);
            },
            listChange(4), listChange(3), "Нов въпрос №5" },
        EditCase { "Remove", [](EditorModel &m) { return m.removeQuestion(1); },
            [](EditorDocument &d) { d.questions.erase(d.questions.begin() + 1); }, listChange(1),
            listChange(1), "Премахване на въпрос №2" },
        EditCase { "RemoveLast", [](EditorModel &m) { return m.removeQuestion(3); },
            [](EditorDocument &d) { d.questions.pop_back(); }, listChange(2), listChange(3),
            "Премахване на въпрос №4" },
        EditCase { "MoveDown", [](EditorModel &m) { return m.moveQuestion(0, 2); },
            [](EditorDocument &d) {
                // The new order is built from a snapshot, because d.questions is overwritten while
                // its own elements are read.
                const EditorDocument before = d;
                // Moving 0 to 2 takes the question out and puts it back at position 2: the order
                // 0,1,2,3 becomes 1,2,0,3. The change is reported where the question lands when
                // done, and where it started when undone.
                d.questions
                    = { before.questions[1], before.questions[2], before.questions[0], before.questions[3] };
            },
            listChange(2), listChange(0), "Преместване на въпрос №1 на място 3" },
        EditCase { "MoveUp", [](EditorModel &m) { return m.moveQuestion(3, 1); },
            [](EditorDocument &d) {
                // Moving 3 to 1 turns 0,1,2,3 into 0,3,1,2, so row 1 is reported when done and row
                // 3 when undone.
                const EditorDocument before = d;
                d.questions
                    = { before.questions[0], before.questions[3], before.questions[1], before.questions[2] };
            },
            listChange(1), listChange(3), "Преместване на въпрос №4 на място 2" },
        EditCase { "Text", [](EditorModel &m) { return m.setQuestionText(2, u"Колко е ъгъл x?"_s); },
            [](EditorDocument &d) { at(d, 2).text = u"Колко е ъгъл x?"_s; }, questionChange(2),
            questionChange(2), "Текст на въпрос №3" },
        EditCase { "Duplicate", [](EditorModel &m) { return m.duplicateQuestion(2); },
            [](EditorDocument &d) { d.questions.insert(d.questions.begin() + 3, at(d, 2)); }, listChange(3),
            listChange(2), "Копие на въпрос №3" },
        EditCase { "DuplicateWithFigure",
            [](EditorModel &m) { return m.duplicateQuestion(EditorFixture::kFigureQuestion); },
            [](EditorDocument &d) {
                // kFigureQuestion is the question with a figure. The step text numbers questions
                // from one, so it is the second question. Its copy differs from it only in the
                // figure's file name, so the two questions don't share a figure file.
                EditorQuestion copy = at(d, EditorFixture::kFigureQuestion);
                copy.figure.fileName = u"figure-2.jpg"_s;
                d.questions.insert(d.questions.begin() + EditorFixture::kFigureQuestion + 1, copy);
            },
            listChange(EditorFixture::kFigureQuestion + 1), listChange(EditorFixture::kFigureQuestion),
            "Копие на въпрос №2" },
        EditCase { "PasteOneFirst",
            [](EditorModel &m) { return m.pasteQuestions(0, *m.copyQuestions({ 3 })); },
            [](EditorDocument &d) { d.questions.insert(d.questions.begin(), at(d, 3)); }, listChange(0),
            listChange(0), "Поставяне на въпрос №1" },
        EditCase { "PasteTwoLast",
            [](EditorModel &m) {
                // Copied as question 2 then question 1 and pasted at 4, the end, they become
                // questions 5 and 6. The step text names that range.
                return m.pasteQuestions(4, *m.copyQuestions({ 2, 1 }));
            },
            [](EditorDocument &d) {
                // The pasted copy of the figure question also gets a new figure file name, just as
                // a duplicate does. The other pasted question is equal to its source.
                EditorQuestion drawn = at(d, 1);
                drawn.figure.fileName = u"figure-2.jpg"_s;
                d.questions.push_back(at(d, 2));
                d.questions.push_back(drawn);
            },
            listChange(4), listChange(3), "Поставяне на въпроси №5–6" }),
    [](const auto &info) { return std::string(info.param.name); });

// Question 0 has four answers, a1 to a4, with key 1 (a2). The cases below rely on that: the key is
// kept on the same answer when answers move.
INSTANTIATE_TEST_SUITE_P(Answers, Edit,
    ::testing::Values(EditCase { "InsertLast", [](EditorModel &m) { return m.insertAnswer(0, 4); },
                          [](EditorDocument &d) { at(d, 0).answers << QString(); }, questionChange(0),
                          questionChange(0), "Нов отговор на въпрос №1" },
        EditCase { "InsertBeforeTheKey", [](EditorModel &m) { return m.insertAnswer(0, 0); },
            [](EditorDocument &d) {
                // An answer inserted before the key shifts it from 1 to 2, so the key still names
                // a2.
                at(d, 0).answers.prepend(QString());
                at(d, 0).key = 2;
            },
            questionChange(0), questionChange(0), "Нов отговор на въпрос №1" },
        EditCase { "Remove", [](EditorModel &m) { return m.removeAnswer(2, 3); },
            [](EditorDocument &d) { at(d, 2).answers.removeLast(); }, questionChange(2), questionChange(2),
            "Премахване на отговор 4 от въпрос №3" },
        EditCase { "Move", [](EditorModel &m) { return m.moveAnswer(0, 0, 3); },
            [](EditorDocument &d) {
                // Moving a1 from 0 to the end turns a1,a2,a3,a4 into a2,a3,a4,a1. a2 slides from 1
                // to 0, so the key follows it to 0.
                at(d, 0).answers = { u"a2"_s, u"a3"_s, u"a4"_s, u"a1"_s };
                at(d, 0).key = 0;
            },
            questionChange(0), questionChange(0), "Преместване на отговор 1 от въпрос №1" },
        EditCase { "Text", [](EditorModel &m) { return m.setAnswerText(0, 2, u"60°"_s); },
            [](EditorDocument &d) { at(d, 0).answers[2] = u"60°"_s; }, questionChange(0), questionChange(0),
            "Отговор 3 на въпрос №1" },
        EditCase { "Key", [](EditorModel &m) { return m.setKey(3, 3); },
            [](EditorDocument &d) { at(d, 3).key = 3; }, questionChange(3), questionChange(3),
            "Верен отговор на въпрос №4" }),
    [](const auto &info) { return std::string(info.param.name); });

// Figure and solution edits all report a change to one question's fields.
INSTANTIATE_TEST_SUITE_P(FigureAndExplanation, Edit,
    ::testing::Values(
        EditCase { "RemoveFigure",
            [](EditorModel &m) { return m.removeFigure(EditorFixture::kFigureQuestion); },
            [](EditorDocument &d) { at(d, EditorFixture::kFigureQuestion).figure = {}; },
            questionChange(EditorFixture::kFigureQuestion), questionChange(EditorFixture::kFigureQuestion),
            "Премахване на чертежа на въпрос №2" },
        EditCase { "FigureText",
            [](EditorModel &m) { return m.setFigureText(EditorFixture::kFigureQuestion, u"Права линия"_s); },
            [](EditorDocument &d) { at(d, EditorFixture::kFigureQuestion).figureText = u"Права линия"_s; },
            questionChange(EditorFixture::kFigureQuestion), questionChange(EditorFixture::kFigureQuestion),
            "Описание на чертежа на въпрос №2" },
        EditCase { "Explanation",
            [](EditorModel &m) { return m.setExplanationText(0, u"a = 30°\n\nb = 60°"_s); },
            [](EditorDocument &d) {
                // A worked solution is split into lines like the note, with the blank line kept as
                // an empty string. Clearing it with empty text leaves no lines at all, not one
                // empty line.
                at(d, 0).explanation = { u"a = 30°"_s, QString(), u"b = 60°"_s };
            },
            questionChange(0), questionChange(0), "Обяснение на въпрос №1" },
        EditCase { "ExplanationCleared", [](EditorModel &m) { return m.setExplanationText(3, QString()); },
            [](EditorDocument &d) { at(d, 3).explanation.clear(); }, questionChange(3), questionChange(3),
            "Обяснение на въпрос №4" }),
    [](const auto &info) { return std::string(info.param.name); });

// Edits at the limits of a test, or at an index it does not have. A test
// being written, or written by hand, may be outside the limits, and then
// only edits that take it further out are refused.
struct LimitCase
{
    // Also the gtest name suffix of the case.
    const char *name;
    // Alters the bank before it is opened, so the model can start at or outside a limit.
    std::function<void(BankFile &)> write;
    std::function<bool(EditorModel &)> edit;
    // The optional query that should agree with the edit. It is nullptr where the model has no
    // query for that edit.
    std::function<bool(const EditorModel &)> can;
    // The expected result of both the query and the edit.
    bool taken;
};

class EditAtTheLimits : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(EditAtTheLimits, IsTakenOnlyWithinThem)
{
    BankFile bank = EditorFixture::smallBank();
    GetParam().write(bank);
    // Opened from the altered bank, not from the default small test.
    EditorFixture::OpenTest test(bank);
    // Opening must work even for banks outside the limits, since hand-written tests may be.
    ASSERT_TRUE(test.opened.opened);
    const EditorDocument before = test.model.document();

    if (GetParam().can) {
        EXPECT_EQ(GetParam().can(test.model), GetParam().taken);
    }
    EXPECT_EQ(GetParam().edit(test.model), GetParam().taken);
    // A taken edit is one undo step. A refused edit pushes nothing and leaves the document exactly
    // as it was.
    EXPECT_EQ(test.model.undoStack()->count(), GetParam().taken ? 1 : 0);
    if (!GetParam().taken) {
        EXPECT_EQ(test.model.document(), before);
    }
}

// Replaces question 0 with a generated one that has count answers. This is how the answer-count
// cases set their starting point.
void answersOf(BankFile &bank, int count)
{
    bank.questions[0] = Fixture::question(u"Въпрос"_s, count, 1);
}

// The cases bound answers to two to five per question. They bound positions to three to
// twenty-nine, where the guessing check takes one position (the copy in the names). With 28
// questions and the check on that is 29, but 29 questions and the check is refused. Edits that
// move toward the range are taken even from outside it.
INSTANTIATE_TEST_SUITE_P(Counts, EditAtTheLimits,
    ::testing::Values(LimitCase { "SixthAnswer", [](BankFile &b) { answersOf(b, 5); },
                          [](EditorModel &m) { return m.insertAnswer(0, 5); },
                          [](const EditorModel &m) { return m.canInsertAnswer(0); }, false },
        LimitCase { "FifthAnswer", [](BankFile &b) { answersOf(b, 4); },
            [](EditorModel &m) { return m.insertAnswer(0, 0); },
            [](const EditorModel &m) { return m.canInsertAnswer(0); }, true },
        LimitCase { "FirstOfTwoAnswers", [](BankFile &b) { answersOf(b, 2); },
            [](EditorModel &m) { return m.removeAnswer(0, 0); },
            [](const EditorModel &m) { return m.canRemoveAnswer(0); }, false },
        LimitCase { "OneOfSixAnswersWrittenByHand", [](BankFile &b) { answersOf(b, 6); },
            [](EditorModel &m) { return m.removeAnswer(0, 5); },
            [](const EditorModel &m) { return m.canRemoveAnswer(0); }, true },
        LimitCase { "SeventhAnswerToSixWrittenByHand", [](BankFile &b) { answersOf(b, 6); },
            [](EditorModel &m) { return m.insertAnswer(0, 0); },
            [](const EditorModel &m) { return m.canInsertAnswer(0); }, false },
        LimitCase { "ThirdOfThreeQuestions", [](BankFile &b) { b.questions.pop_back(); },
            [](EditorModel &m) { return m.removeQuestion(2); },
            [](const EditorModel &m) { return m.canRemoveQuestion(); }, false },
        LimitCase { "QuestionOfTwoAndTheCopy",
            [](BankFile &b) {
                // Two questions plus the check make three positions. Removing a question or
                // turning the check off would leave two, so both are refused.
                b.questions.resize(2);
                b.settings = Fixture::settings('0', '1');
            },
            [](EditorModel &m) { return m.removeQuestion(0); },
            [](const EditorModel &m) { return m.canRemoveQuestion(); }, false },
        LimitCase { "GuessingCheckOffWithTwoQuestions",
            [](BankFile &b) {
                b.questions.resize(2);
                b.settings = Fixture::settings('0', '1');
            },
            [](EditorModel &m) { return m.setSwitch(Switch::GuessingCheck, false); },
            [](const EditorModel &m) { return m.canSetSwitch(Switch::GuessingCheck, false); }, false },
        LimitCase { "ThirdQuestionToTwoWrittenByHand", [](BankFile &b) { b.questions.resize(2); },
            [](EditorModel &m) { return m.insertQuestion(2); },
            [](const EditorModel &m) { return m.canInsertQuestion(); }, true },
        // A new test is below the limits until its third question: the
        // fields of its first two are edited all the same.
        LimitCase { "TextOfTheOnlyQuestion", [](BankFile &b) { b.questions.resize(1); },
            [](EditorModel &m) { return m.setQuestionText(0, u"Колко е ъгълът?"_s); }, nullptr, true },
        LimitCase { "KeyOfTheOnlyQuestion", [](BankFile &b) { b.questions.resize(1); },
            [](EditorModel &m) { return m.setKey(0, 2); }, nullptr, true },
        LimitCase { "AnswerOfTheSecondOfTwoWithoutTheCopy",
            [](BankFile &b) {
                b.questions.resize(2);
                b.settings = Fixture::settings('0', '0');
            },
            [](EditorModel &m) { return m.setAnswerText(1, 0, u"30°"_s); }, nullptr, true },
        LimitCase { "ThirtiethQuestion", [](BankFile &b) { b.questions.resize(29, b.questions[0]); },
            [](EditorModel &m) { return m.insertQuestion(0); },
            [](const EditorModel &m) { return m.canInsertQuestion(); }, false },
        LimitCase { "ThirtiethQuestionAsACopy", [](BankFile &b) { b.questions.resize(29, b.questions[0]); },
            [](EditorModel &m) { return m.duplicateQuestion(28); },
            [](const EditorModel &m) { return m.canDuplicateQuestion(28); }, false },
        LimitCase { "TwentyNinthQuestionAsACopy", [](BankFile &b) { b.questions.resize(28, b.questions[0]); },
            [](EditorModel &m) { return m.duplicateQuestion(0); },
            [](const EditorModel &m) { return m.canDuplicateQuestion(0); }, true },
        LimitCase { "PastedBeyondTwentyNinePositions",
            [](BankFile &b) {
                // 27 questions plus the check make 28 positions. Pasting two would make 30, so
                // both the paste and canPaste refuse.
                b.questions.resize(27, b.questions[0]);
                b.settings = Fixture::settings('0', '1');
            },
            [](EditorModel &m) {
                return m.pasteQuestions(0, *m.copyQuestions({ 0, 1 }));
            },
            [](const EditorModel &m) {
                return m.canPaste(*m.copyQuestions({ 0, 1 }));
            },
            false },
        LimitCase { "PastedUpToTwentyNinePositions",
            [](BankFile &b) {
                // 26 plus the check plus two pasted questions make exactly 29, so pasting at 26,
                // the end, is taken.
                b.questions.resize(26, b.questions[0]);
                b.settings = Fixture::settings('0', '1');
            },
            [](EditorModel &m) {
                return m.pasteQuestions(26, *m.copyQuestions({ 0, 1 }));
            },
            [](const EditorModel &m) {
                return m.canPaste(*m.copyQuestions({ 0, 1 }));
            },
            true },
        // Pasted into a new test, questions are taken one by one as typed ones
        // are, before the test has the least it may have.
        LimitCase { "PastedIntoAnEmptyTest", [](BankFile &b) { b.questions.clear(); },
            [](EditorModel &m) {
                // The copy comes from a second, default test, because the test being edited here
                // has no questions to copy.
                EditorFixture::OpenTest source;
                return m.pasteQuestions(0, *source.model.copyQuestions({ 0 }));
            },
            [](const EditorModel &m) {
                EditorFixture::OpenTest source;
                return m.canPaste(*source.model.copyQuestions({ 0 }));
            },
            true },
        LimitCase { "GuessingCheckOnWithTwentyNineQuestions",
            [](BankFile &b) { b.questions.resize(29, b.questions[0]); },
            [](EditorModel &m) { return m.setSwitch(Switch::GuessingCheck, true); },
            [](const EditorModel &m) { return m.canSetSwitch(Switch::GuessingCheck, true); }, false },
        LimitCase { "GuessingCheckOnWithTwentyEightQuestions",
            [](BankFile &b) { b.questions.resize(28, b.questions[0]); },
            [](EditorModel &m) { return m.setSwitch(Switch::GuessingCheck, true); },
            [](const EditorModel &m) { return m.canSetSwitch(Switch::GuessingCheck, true); }, true }),
    [](const auto &info) { return std::string(info.param.name); });

// The small test unchanged: four questions, and four answers for question 0. An index one past the
// end is valid only for insertion, so 5 and move-to-4 are out of range.
INSTANTIATE_TEST_SUITE_P(Indices, EditAtTheLimits,
    ::testing::Values(LimitCase { "QuestionInsertedBeyondTheEnd", [](BankFile &) {},
                          [](EditorModel &m) { return m.insertQuestion(5); }, nullptr, false },
        LimitCase { "QuestionMovedBeyondTheEnd", [](BankFile &) {},
            [](EditorModel &m) { return m.moveQuestion(0, 4); }, nullptr, false },
        LimitCase { "NoSuchQuestion", [](BankFile &) {},
            [](EditorModel &m) { return m.setQuestionText(-1, u"x"_s); }, nullptr, false },
        LimitCase { "NoSuchAnswer", [](BankFile &) {},
            [](EditorModel &m) { return m.setAnswerText(0, 4, u"x"_s); }, nullptr, false },
        LimitCase { "AnswerInsertedBeyondTheEnd", [](BankFile &) {},
            [](EditorModel &m) { return m.insertAnswer(0, 5); }, nullptr, false },
        LimitCase { "AnswerMovedBeyondTheEnd", [](BankFile &) {},
            [](EditorModel &m) { return m.moveAnswer(0, 3, 4); }, nullptr, false },
        LimitCase { "KeyBeyondTheAnswers", [](BankFile &) {}, [](EditorModel &m) { return m.setKey(0, 4); },
            nullptr, false },
        LimitCase { "NoSuchQuestionToCopy", [](BankFile &) {},
            [](EditorModel &m) { return m.duplicateQuestion(4); },
            [](const EditorModel &m) { return m.canDuplicateQuestion(4); }, false },
        LimitCase { "PastedBeyondTheEnd", [](BankFile &) {},
            [](EditorModel &m) { return m.pasteQuestions(5, *m.copyQuestions({ 0 })); }, nullptr, false },
        LimitCase { "PastedBeforeTheStart", [](BankFile &) {},
            [](EditorModel &m) { return m.pasteQuestions(-1, *m.copyQuestions({ 0 })); }, nullptr, false }),
    [](const auto &info) { return std::string(info.param.name); });

// An edit that sets a value to what it already is returns true, because it is not refused. But it
// pushes no command and leaves the model unmodified. These values are the small test's own: the
// title, phrase mode off, key 1, and a move to the same place.
TEST(EditUnchanged, LeavesNothingToUndo)
{
    EditorFixture::OpenTest test;
    EditorModel &model = test.model;
    EXPECT_TRUE(model.setTitle(u"Тест"_s));
    EXPECT_TRUE(model.setSwitch(Switch::PhraseMode, false));
    EXPECT_TRUE(model.setKey(0, 1));
    EXPECT_TRUE(model.moveQuestion(2, 2));
    // The solution shown as text and set back unchanged must give back the same lines.
    EXPECT_TRUE(model.setExplanationText(0, model.explanationText(0)));
    EXPECT_EQ(model.undoStack()->count(), 0);
    EXPECT_FALSE(model.isModified());
}

// An empty line of a worked solution is a text box's empty line, and showing
// it there and taking it back changes nothing.
TEST(EditUnchanged, ExplanationOfOneEmptyLineStaysOneLine)
{
    BankFile bank = EditorFixture::smallBank();
    // One empty line is the edge case: it shows as empty text, which on its own would clear the
    // solution.
    bank.questions[0].explanation = { QString() };
    EditorFixture::OpenTest test(bank);
    EXPECT_TRUE(test.model.setExplanationText(0, test.model.explanationText(0)));
    // The single empty line survives instead of turning into no lines, because equal text makes no
    // edit at all.
    EXPECT_EQ(test.model.question(0).explanation, QStringList { QString() });
    EXPECT_EQ(test.model.undoStack()->count(), 0);
}

// Typing in one field makes one step of undo, and a step of its own in each
// field; typing back what was there leaves nothing to undo.
TEST(Typing, InOneFieldIsOneStep)
{
    EditorFixture::OpenTest test;
    EditorModel &model = test.model;
    const EditorDocument original = model.document();
    // Consecutive edits of the same field merge into the command already on the stack.
    for (const QString &text : { u"К"_s, u"Ко"_s, u"Кол"_s })
        model.setQuestionText(0, text);
    EXPECT_EQ(model.undoStack()->count(), 1);
    EXPECT_EQ(model.question(0).text, u"Кол"_s);
    // One undo goes back past all three keystrokes to the text as opened.
    model.undoStack()->undo();
    EXPECT_EQ(model.document(), original);
}

TEST(Typing, InAnotherFieldIsAnotherStep)
{
    EditorFixture::OpenTest test;
    EditorModel &model = test.model;
    model.setQuestionText(0, u"К"_s);
    model.setAnswerText(0, 0, u"1"_s);
    model.setAnswerText(0, 1, u"2"_s);
    model.setQuestionText(1, u"Н"_s);
    // Going back to question 0's text after other fields does not merge with its first step. Only
    // a run of edits in one field merges, so there are five steps.
    model.setQuestionText(0, u"Ко"_s);
    EXPECT_EQ(model.undoStack()->count(), 5);
}

TEST(Typing, BackToTheTextThatWasThereLeavesNothing)
{
    EditorFixture::OpenTest test;
    EditorModel &model = test.model;
    const QString title = model.title();
    // Once typing returns to the original text, the merged step is dropped from the stack entirely
    // and the model is clean again.
    model.setTitle(title + u'X');
    model.setTitle(title);
    EXPECT_EQ(model.undoStack()->count(), 0);
    EXPECT_FALSE(model.isModified());
}

TEST(Typing, AfterSavingIsAStepOfItsOwn)
{
    EditorFixture::OpenTest test;
    EditorModel &model = test.model;
    model.setQuestionText(0, u"К"_s);
    // save returns an error message, empty on success. Saving marks the current state clean.
    ASSERT_EQ(model.save(test.folder()).toStdString(), "");
    // This edit of the same field must not merge across the save, or undo could not get back to
    // the saved state.
    model.setQuestionText(0, u"Ко"_s);
    EXPECT_TRUE(model.isModified());
    // Undo returns to the text as saved, which is the clean state, so the model reads unmodified.
    model.undoStack()->undo();
    EXPECT_EQ(model.question(0).text, u"К"_s);
    EXPECT_FALSE(model.isModified());
}

// A settings line keeps its words whatever its last character was.
struct SwitchLine
{
    const char *name;
    const char *line;
    // The value the switch is set to.
    bool on;
    // The line withSwitch must produce.
    const char *set;
};

class SwitchSet : public ::testing::TestWithParam<SwitchLine>
{
};

TEST_P(SwitchSet, KeepsTheLinesWords)
{
    QStringList settings = Fixture::settings();
    // Only the guessing check line, index 2, is replaced. The other lines are a new test's.
    settings[2] = QString::fromUtf8(GetParam().line);
    EXPECT_EQ(withSwitch(settings, Switch::GuessingCheck, GetParam().on).at(2).toStdString(), GetParam().set);
}

// When the last character is a digit, it is replaced, so 2 becomes 1. Otherwise the digit is
// appended: after the trailing blank, and after a line with no digit. An empty line is replaced by
// a new test's line for that switch.
INSTANTIATE_TEST_SUITE_P(Lines, SwitchSet,
    ::testing::Values(SwitchLine { "Off", "Проверка за Тото - 0", true, "Проверка за Тото - 1" },
        SwitchLine { "On", "Проверка за Тото - 1", false, "Проверка за Тото - 0" },
        SwitchLine { "Two", "Проверка за Тото - 2", true, "Проверка за Тото - 1" },
        SwitchLine { "TrailingBlank", "Проверка за Тото - 1 ", false, "Проверка за Тото - 1 0" },
        SwitchLine { "NoDigit", "Тото", true, "Тото1" },
        SwitchLine { "Empty", "", true, "Проверка за Тото - 1" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SwitchSet, FillsMissingLinesWithThoseOfANewTest)
{
    // A settings list shorter than six lines is padded before the switch is set.
    const QStringList settings = withSwitch({ u"Настройки"_s, u"фраза 0"_s }, Switch::ReviewButtons, true);
    // The missing lines come from a new test: the title at index 3 is empty, and the requested
    // switch at index 5 is on.
    const QStringList expected = { u"Настройки"_s, u"фраза 0"_s, u"Проверка за Тото - 1"_s, QString(),
        u"Дава описание - 1"_s, u"Дава обяснения - 1"_s };
    EXPECT_EQ(settings, expected);
}

} // namespace

} // namespace Velt
