// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/quizsession.h"
#include "support/bankfixture.h"
#include "support/orderdigits.h"
#include "support/sessionfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Drives a QuizSession built from fixture banks through answering, moving, evaluating and review.
// After each step it checks the QuizScreen the session exposes and the PositionRecord entries of
// its run. Each fixture starts a session in SetUp or start(), and each test then calls session
// operations in the order a pupil would, reading screen() and run() afterwards. The free helpers
// move by repeated forward() and back() calls and inspect the option flags. Parameterised suites
// reuse the fixtures, and each table row names its case.
void goTo(QuizSession &session, int position)
{
    while (session.run().currentPos < position)
        session.forward();
    while (session.run().currentPos > position)
        session.back();
}

// Index of the first option whose selected flag is set, or nullopt when no option is selected.
std::optional<int> selectedOption(const QuizScreen &screen)
{
    const auto selected = std::find_if(screen.options.begin(), screen.options.end(),
        [](const QuizScreen::Option &option) { return option.selected; });
    if (selected == screen.options.end())
        return std::nullopt;
    return static_cast<int>(selected - screen.options.begin());
}

// Counts the options whose shown flag is set; hidden options stay in the fixed-size array but are
// not counted.
int shownOptions(const QuizScreen &screen)
{
    return static_cast<int>(std::count_if(screen.options.begin(), screen.options.end(),
        [](const QuizScreen::Option &option) { return option.shown; }));
}

// Shorthand for the record the run keeps for one position.
const PositionRecord &at(const QuizSession &session, int position)
{
    return session.run().position(position);
}

// The shipped test with step 2 (r = 0.75): positions 0 to 20 show questions
// 2, 4, …, 20, 1, 3, …, 19, 0. Every answer order is "1234" unless a test
// asks for another, so the key of each question stands under the option of
// its answer row.
class ShippedSession : public ::testing::Test
{
protected:
    // Starts a session over the shipped bank of 21 questions. With answerDraw 0.0 every answer
    // order is "1234"; a test that needs another order calls start again, which replaces the
    // session made in SetUp.
    void start(double answerDraw = 0.0)
    {
        session = Fixture::startSession(Fixture::runDraws(0.75, 21, answerDraw));
        ASSERT_NE(session, nullptr);
    }
    void SetUp() override { start(); }

    // Question shown at position p with step 2. p = 0 gives 2, p = 9 gives 20 (the copy of
    // question 0), p = 10 gives 22 mod 21 = 1, and p = 20 gives 42 mod 21 = 0.
    static int question(int p) { return (2 * (p + 1)) % 21; }
    // Option index of the key at position p under order "1234". keyRows holds, per question, the
    // 1-based answer row of its key, so question 2's row 3 becomes option 2, C.
    static int keyOption(int p)
    {
        static const int keyRows[21] = { 2, 4, 3, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 3, 1, 2, 2, 2, 4, 1, 2 };
        return keyRows[question(p)] - 1;
    }
    // Answers every position, right except at the positions listed.
    void answerAll(std::initializer_list<int> wrongAt = {})
    {
        for (int p = 0; p < 21; ++p) {
            goTo(*session, p);
            const bool wrong = std::find(wrongAt.begin(), wrongAt.end(), p) != wrongAt.end();
            // A wrong choice is the option after the key, wrapped within four options, so it never
            // equals the key: key 3 gives 0.
            session->answer(wrong ? (keyOption(p) + 1) % 4 : keyOption(p));
        }
    }
    const QuizScreen &screen() const { return session->screen(); }

    // Replaced by each call to start; every test reaches the session through it.
    std::unique_ptr<QuizSession> session;
};

// Test mode: showing a position, answering, moving.

TEST_F(ShippedSession, FirstPositionShowsItsQuestionUnanswered)
{
    EXPECT_EQ(screen().title, u"ВЕЛТ по Геометрия - мярка на ъгли"_s);
    EXPECT_EQ(screen().question, u"Означени са част от ъглите в  триъгълника АВС. Колко ъгъл ABC?"_s);
    // Question 2 has four answers, so boxes and options 0 to 3 are shown and enabled with a green
    // back, and the fifth stays hidden.
    for (int box = 0; box < 4; ++box) {
        EXPECT_TRUE(screen().answers[box].shown) << box;
        EXPECT_TRUE(screen().options[box].shown) << box;
        EXPECT_TRUE(screen().options[box].enabled) << box;
        EXPECT_EQ(screen().options[box].back, kGreen) << box;
    }
    EXPECT_FALSE(screen().answers[4].shown);
    EXPECT_FALSE(screen().options[4].shown);
    EXPECT_EQ(selectedOption(screen()), std::nullopt);
    EXPECT_EQ(screen().stripColour, kRed);
    EXPECT_EQ(screen().answeredCaption, u"Въведени отговори: 0/21"_s);
    EXPECT_FALSE(screen().phraseShown);
    EXPECT_EQ(screen().phrase, QString());
    EXPECT_TRUE(screen().info.startsWith(u"Това е  Морвалит"_s));
    EXPECT_FALSE(screen().figure.isNull());
    EXPECT_TRUE(screen().testButtonsShown);
    EXPECT_FALSE(screen().reviewButtonsShown);
    EXPECT_TRUE(screen().evaluateEnabled);
    EXPECT_FALSE(screen().verdictShown);
    // The key of question 2 is answer row 3, shown in box 3; position 1 has
    // not been shown yet.
    EXPECT_EQ(at(*session, 0).correctOption, 2);
    // correctOption is filled only once a position has been shown, so position 1 has none yet.
    EXPECT_EQ(at(*session, 1).correctOption, std::nullopt);
}

TEST_F(ShippedSession, AnswerBoxesFollowTheDrawnOrder)
{
    // t = 13 draws row 13 of the four-answer table, "3142".
    start(0.013);
    // answerOrders is indexed by question, not by position; position 0 shows question 2.
    EXPECT_EQ(orderDigits(session->run().answerOrders.at(2)), u"3142"_s);
    EXPECT_EQ(screen().answers[0].text, u"88°30\";  "_s);
    EXPECT_EQ(screen().answers[1].text, u"91°30\";"_s);
    EXPECT_EQ(screen().answers[2].text, u"никое от тези;"_s);
    EXPECT_EQ(screen().answers[3].text, u"87;   "_s);
    // Order "3142" puts answer row 3, the key, in box 0, so the correct option moves from 2 to 0.
    EXPECT_EQ(at(*session, 0).correctOption, 0);
}

// Answers given one after another at position 0 (question 2, key under C).
struct AnswerStep
{
    // Option chosen at position 0 and the verdict expected after it; the key of question 2 is
    // option 2.
    int option;
    Verdict verdict;
};

TEST_F(ShippedSession, FirstAnswerCountsOnceAndTheVerdictFollowsTheLastChoice)
{
    // Answering again, even with the same option, does not raise answeredCount: it stays 1, while
    // chosenOption and the verdict follow the last step. The answered bar stays at its bare 50
    // because one answer draws like none.
    const AnswerStep steps[]
        = { { 1, Verdict::Wrong }, { 2, Verdict::Right }, { 2, Verdict::Right }, { 0, Verdict::Wrong } };
    for (const AnswerStep &step : steps) {
        SCOPED_TRACE(step.option);
        session->answer(step.option);
        EXPECT_EQ(session->run().answeredCount, 1);
        EXPECT_EQ(screen().answeredCaption, u"Въведени отговори: 1/21"_s);
        EXPECT_EQ(at(*session, 0).chosenOption, step.option);
        EXPECT_EQ(at(*session, 0).verdict, step.verdict);
        EXPECT_EQ(selectedOption(screen()), step.option);
        EXPECT_EQ(screen().stripColour, kGreen);
        EXPECT_DOUBLE_EQ(screen().answeredBar.doneWidth, 50);
    }
}

TEST_F(ShippedSession, BarsOfTheWorkedExample)
{
    // Answers option 0 at positions 0, 1 and 2 and moves on to 3; goTo then walks to 5. That gives
    // three answers at position 5, the worked example of the bar tests.
    for (int p = 0; p < 3; ++p) {
        session->answer(0);
        session->forward();
    }
    goTo(*session, 5);
    EXPECT_DOUBLE_EQ(screen().positionBar.doneLeft, 240);
    EXPECT_NEAR(screen().positionBar.doneWidth, 2555.95, 0.005);
    EXPECT_NEAR(screen().positionBar.restLeft, 2795.95, 0.005);
    EXPECT_NEAR(screen().positionBar.restWidth, 7729.05, 0.005);
    // The answered bar for 3 of 21 is 50 + 2 × 10525 / 21 = 1052.38, one answer fewer than given;
    // the position bar uses 5 × 10525 / 21.
    EXPECT_NEAR(screen().answeredBar.doneWidth, 1052.38, 0.005);
    EXPECT_NEAR(screen().answeredBar.restLeft, 1292.38, 0.005);
    EXPECT_NEAR(screen().answeredBar.restWidth, 9232.62, 0.005);
    EXPECT_EQ(screen().answeredCaption, u"Въведени отговори: 3/21"_s);
}

TEST_F(ShippedSession, KeysWithTrailingBlanksMatchOnlyWhole)
{
    // Option 2 shows the key with its two trailing blanks; the match takes the whole text, blanks
    // included, so the verdict is Right.
    session->answer(2); // question 2, "88°30\";  "
    EXPECT_EQ(at(*session, 0).verdict, Verdict::Right);
    // Position 13 shows question 2 × 14 mod 21 = 7, whose key ends in a blank and stands in box 2.
    // Choosing box 0 afterwards turns the same record Wrong.
    goTo(*session, 13); // question 7
    EXPECT_EQ(screen().answers[2].text, u"1-5; 2-6; 3-7; 4-8; "_s);
    session->answer(2);
    EXPECT_EQ(at(*session, 13).verdict, Verdict::Right);
    session->answer(0);
    EXPECT_EQ(at(*session, 13).verdict, Verdict::Wrong);
}

TEST_F(ShippedSession, GuessCheckAnswersFollowTheQuestionNotThePosition)
{
    session->answer(0); // question 2
    // Until the copies are answered, both fields keep the values the run starts with.
    EXPECT_EQ(session->run().firstCopyAnswer, u"Pyrwi"_s);
    EXPECT_EQ(session->run().lastCopyAnswer, u"Posleden"_s);
    // Position 9 shows question 20, the copy. Its answer text goes to lastCopyAnswer and leaves
    // firstCopyAnswer alone.
    goTo(*session, 9); // the copy of question 0
    session->answer(0);
    EXPECT_EQ(session->run().lastCopyAnswer, u"92°;"_s);
    EXPECT_EQ(session->run().firstCopyAnswer, u"Pyrwi"_s);
    // Position 20 shows question 0 itself, whose answer text fills firstCopyAnswer. The stored
    // value is the answer text, not the option index.
    goTo(*session, 20); // question 0
    session->answer(1);
    EXPECT_EQ(session->run().firstCopyAnswer, u"108°;"_s);
    EXPECT_EQ(session->run().lastCopyAnswer, u"92°;"_s);
}

TEST_F(ShippedSession, AnsweredPositionComesBackSelectedAndGreen)
{
    // Moving on shows an unanswered position in red with nothing selected. Coming back restores
    // the selection and the green strip from the record without counting the answer again.
    session->answer(3);
    session->forward();
    EXPECT_EQ(screen().stripColour, kRed);
    EXPECT_EQ(selectedOption(screen()), std::nullopt);
    session->back();
    EXPECT_EQ(selectedOption(screen()), 3);
    EXPECT_EQ(screen().stripColour, kGreen);
    EXPECT_EQ(session->run().answeredCount, 1);
}

struct MoveRow
{
    const char *name;
    const char *moves; // f Forward, b Back
    int position;
};

// Reuses the shipped fixture, so each row starts at position 0 of a fresh session.
class Navigation : public ShippedSession, public ::testing::WithParamInterface<MoveRow>
{
};

TEST_P(Navigation, StaysWithinTheRun)
{
    // Plays the moves in order; any letter other than f counts as Back.
    for (const char *move = GetParam().moves; *move; ++move) {
        if (*move == 'f')
            session->forward();
        else
            session->back();
    }
    EXPECT_EQ(session->run().currentPos, GetParam().position);
    // The shown question must be the one question(p) gives for the final position, so the screen
    // follows each move.
    EXPECT_EQ(screen().question, session->run().question(question(GetParam().position)).text);
}

// Moves clamp at 0 and 20. Twenty-four forwards end at 20, and one back from there gives 19, so
// the extra forwards leave no overshoot.
INSTANTIATE_TEST_SUITE_P(Rows, Navigation,
    ::testing::Values(MoveRow { "BackAtTheStart", "b", 0 }, MoveRow { "ForwardAndBack", "ffb", 1 },
        MoveRow { "ForwardToTheEnd", "ffffffffffffffffffff", 20 },
        MoveRow { "ForwardPastTheEnd", "ffffffffffffffffffffffff", 20 },
        MoveRow { "BackFromPastTheEnd", "ffffffffffffffffffffffffb", 19 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShippedSession, ClampedForwardShowsTheLastPositionAgain)
{
    goTo(*session, 20);
    session->answer(1);
    // A clamped forward shows position 20 again. Selection, strip colour and bar width stay as
    // they were, and answeredCount is not raised.
    const double doneWidth = screen().positionBar.doneWidth;
    session->forward();
    EXPECT_EQ(session->run().currentPos, 20);
    EXPECT_EQ(selectedOption(screen()), 1);
    EXPECT_EQ(screen().stripColour, kGreen);
    EXPECT_DOUBLE_EQ(screen().positionBar.doneWidth, doneWidth);
    EXPECT_EQ(session->run().answeredCount, 1);
}

TEST_F(ShippedSession, PupilCanAnswerEveryPosition)
{
    for (int p = 0; p < 21; ++p) {
        EXPECT_EQ(session->run().currentPos, p);
        // p % 4 stays within the four options each shipped position shows, so every position is
        // counted once.
        session->answer(p % 4);
        session->forward();
    }
    EXPECT_EQ(session->run().answeredCount, 21);
    EXPECT_EQ(screen().answeredCaption, u"Въведени отговори: 21/21"_s);
    for (const PositionRecord &position : session->run().positions)
        EXPECT_NE(position.verdict, Verdict::Unanswered);
    // After 21 answers the answered bar equals the position bar at position 20, 50 + 20 × 10525 /
    // 21, because the last forward is clamped.
    EXPECT_DOUBLE_EQ(screen().answeredBar.doneWidth, screen().positionBar.doneWidth);
}

TEST_F(ShippedSession, OptionsThePupilCannotReachChangeNothing)
{
    // Position 0 shows four options: option 4 is hidden, 5 lies beyond the five boxes and -1 below
    // zero. None of them records a choice.
    for (const int option : { 4, 5, -1 }) {
        session->answer(option);
        EXPECT_EQ(session->run().answeredCount, 0) << option;
        EXPECT_EQ(at(*session, 0).chosenOption, std::nullopt) << option;
        EXPECT_EQ(selectedOption(screen()), std::nullopt) << option;
    }
}

TEST_F(ShippedSession, AuthorReplacesTheInfoBoxAndChangesNothingElse)
{
    // The author message is a fixed text; showing it twice leaves the same text.
    const QString message = u"За повече информация посетете www.velt.example."_s;
    session->answer(1);
    session->showAuthor();
    EXPECT_EQ(screen().info, message);
    session->showAuthor();
    EXPECT_EQ(screen().info, message);
    EXPECT_EQ(session->run().currentPos, 0);
    EXPECT_EQ(selectedOption(screen()), 1);
    // Only the info box changes: position, selection and test mode stay as they were.
    EXPECT_EQ(session->mode(), QuizSession::Mode::Test);
}

// Evaluate and review on the shipped test.

TEST_F(ShippedSession, NothingAnswered)
{
    // With nothing answered the verdict still reads "Частично!". Instead of a solution, position 0
    // says that it has no answer.
    session->evaluate();
    EXPECT_EQ(screen().resultCaption, u"Резултат: 0/21 = 0%"_s);
    EXPECT_EQ(screen().verdictCaption, u"Частично!"_s);
    EXPECT_TRUE(screen().verdictShown);
    EXPECT_EQ(screen().info, u"Няма въведен отговор!"_s);
    EXPECT_EQ(screen().stripColour, kRed);
    EXPECT_EQ(selectedOption(screen()), std::nullopt);
    // No key is coloured for an unanswered position: all four backs become window blue.
    for (int option = 0; option < 4; ++option)
        EXPECT_EQ(screen().options[option].back, kWindowBlue) << option;
}

TEST_F(ShippedSession, EverythingRight)
{
    // Evaluate returns to position 0, where question 2's key, option 2, is selected and green.
    answerAll();
    session->evaluate();
    EXPECT_EQ(screen().resultCaption, u"Резултат: 21/21 = 100%"_s);
    EXPECT_EQ(screen().verdictCaption, u"Проверка - Да"_s);
    EXPECT_EQ(session->run().currentPos, 0);
    EXPECT_EQ(selectedOption(screen()), 2);
    EXPECT_EQ(screen().options[2].back, kGreen);
    EXPECT_EQ(screen().stripColour, kGreen);
    // Question 2's worked solution, each line ended by CR LF.
    const QStringList &solution = session->run().question(2).explanation;
    // The info box holds the explanation lines joined by CR LF, with one more CR LF after the last
    // line.
    EXPECT_EQ(screen().info, solution.join(u"\r\n"_s) + u"\r\n"_s);
}

// Positions in wrongAt get a wrong answer and those in openAt none; every other position gets its
// key.
struct ScoreRow
{
    const char *name;
    std::vector<int> wrongAt;
    std::vector<int> openAt;
    const char *result;
    const char *verdict;
};

class Scoring : public ShippedSession, public ::testing::WithParamInterface<ScoreRow>
{
};

TEST_P(Scoring, CountsRightPositionsAndComparesTheCopies)
{
    const ScoreRow &row = GetParam();
    const auto listed = [](const std::vector<int> &positions, int p) {
        return std::find(positions.begin(), positions.end(), p) != positions.end();
    };
    for (int p = 0; p < 21; ++p) {
        goTo(*session, p);
        // Open positions are skipped; wrong ones take the option after the key.
        if (!listed(row.openAt, p))
            session->answer(listed(row.wrongAt, p) ? (keyOption(p) + 1) % 4 : keyOption(p));
    }
    session->evaluate();
    // The percentage is truncated: 20/21 = 95.2 gives 95, 19/21 = 90.5 gives 90 and 1/21 = 4.8
    // gives 4. By the rows, the verdict is "Частично!" when any position is open. Otherwise it is
    // "Проверка - Да" when positions 9 and 20 got the same answer, right or wrong, and "Вероятно!"
    // when they differ.
    EXPECT_EQ(screen().resultCaption, u"Резултат: "_s + QString::fromUtf8(row.result));
    EXPECT_EQ(screen().verdictCaption, QString::fromUtf8(row.verdict));
}

// Position 9 shows the copy of question 0, position 20 question 0 itself.
INSTANTIATE_TEST_SUITE_P(Rows, Scoring,
    ::testing::Values(ScoreRow { "AllRight", {}, {}, "21/21 = 100%", "Проверка - Да" },
        ScoreRow { "CopiesAnsweredDifferently", { 20 }, {}, "20/21 = 95%", "Вероятно!" },
        ScoreRow { "CopiesAlikeButWrong", { 9, 20 }, {}, "19/21 = 90%", "Проверка - Да" },
        ScoreRow { "OneOpenOverrulesCopiesAlike", {}, { 4 }, "20/21 = 95%", "Частично!" },
        ScoreRow { "OpenCopy", {}, { 9 }, "20/21 = 95%", "Частично!" },
        ScoreRow { "OneRight", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 }, {},
            "1/21 = 4%", "Вероятно!" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShippedSession, ChangedAnswerCountsByItsLastVerdict)
{
    // Position 0 ends wrong after being right, and position 1 ends right after being wrong. Only
    // the last verdict counts, so the result is 1/21 = 4%.
    session->answer(keyOption(0));
    session->answer((keyOption(0) + 1) % 4);
    goTo(*session, 1);
    session->answer((keyOption(1) + 1) % 4);
    session->answer(keyOption(1));
    session->evaluate();
    EXPECT_EQ(screen().resultCaption, u"Резултат: 1/21 = 4%"_s);
}

TEST_F(ShippedSession, EvaluateLocksTheTestOnce)
{
    // Evaluate switches to review mode and disables every option; the shipped settings also keep
    // the review buttons hidden.
    session->evaluate();
    EXPECT_EQ(session->mode(), QuizSession::Mode::Review);
    EXPECT_FALSE(screen().evaluateEnabled);
    EXPECT_FALSE(screen().testButtonsShown);
    EXPECT_FALSE(screen().reviewButtonsShown);
    for (const QuizScreen::Option &option : screen().options)
        EXPECT_FALSE(option.enabled);

    // In review, a second evaluate, an answer, a forward and a reviewForward change nothing: the
    // result stays 0/21 and position 0 keeps no choice.
    session->evaluate();
    session->answer(1);
    session->forward();
    session->reviewForward();
    EXPECT_EQ(screen().resultCaption, u"Резултат: 0/21 = 0%"_s);
    EXPECT_EQ(at(*session, 0).chosenOption, std::nullopt);
    EXPECT_EQ(session->run().currentPos, 0);
}

TEST_F(ShippedSession, WrongAnswerIsRedAndTheKeyGreen)
{
    // The chosen option 0 is wrong, so it turns red, the key under C turns green, and option B,
    // neither chosen nor right, stays window blue.
    session->answer(0); // question 2, key under C
    session->evaluate();
    EXPECT_EQ(selectedOption(screen()), 0);
    EXPECT_EQ(screen().options[0].back, kRed);
    EXPECT_EQ(screen().options[2].back, kGreen);
    EXPECT_EQ(screen().options[1].back, kWindowBlue);
    EXPECT_EQ(screen().stripColour, kRed);
}

// What a screen reader is given. Position 0 shows question 2, whose answers
// stand in bank order, "91°30\";" under A and the key "88°30\";  " under C.

TEST_F(ShippedSession, OptionsAreNamedByLetterAndAnswerAndTheFigureByItsText)
{
    // Spoken names read degrees and minutes in words. They drop the trailing blanks and semicolons
    // shown in the boxes and end each name with a full stop.
    const std::array<const char *, 4> names = { "Отговор A, 91 градуса 30 минути.", "Отговор B, 87.",
        "Отговор C, 88 градуса 30 минути.", "Отговор D, никое от тези." };
    for (std::size_t box = 0; box < names.size(); ++box)
        EXPECT_EQ(screen().options[box].spokenName.toStdString(), names[box]) << box;
    // figureText keeps its degree signs; only the announcements spell them out, as kPosition1
    // shows.
    EXPECT_EQ(
        screen().figureText.toStdString(), "Триъгълник ABC с ъгли x при A, 4x+17° при B и 3x+20° при C.");
    // Position 8 shows question 18, which has no figure.
    goTo(*session, 8);
    EXPECT_TRUE(screen().figure.isNull());
    EXPECT_EQ(screen().figureText, QString());
    EXPECT_EQ(screen().options[0].spokenName.toStdString(),
        "Отговор A, Външен ъгъл на триъгълник се нарича съседен на кой да е негов вътрешен ъгъл.");
}

// The copy of question 0 at position 9 asks what question 0 at position 20
// asks, of the same figure: the pupil sees it, and a screen reader names it
// with question 0's words.
TEST_F(ShippedSession, TheCopyOfQuestionZeroShowsItsFigureAndItsWords)
{
    goTo(*session, 20);
    // questionAt maps a position to its question index: position 20 to 0, and position 9 to 20,
    // the copy.
    ASSERT_EQ(session->run().questionAt(20), 0);
    const QImage figure = screen().figure;
    const QString words = screen().figureText;
    ASSERT_FALSE(figure.isNull());
    ASSERT_FALSE(words.isEmpty());
    goTo(*session, 9);
    ASSERT_EQ(session->run().questionAt(9), 20);
    // The copy shows question 0's image and figure words, and its question text is question 0's
    // text.
    EXPECT_EQ(screen().figure, figure);
    EXPECT_EQ(screen().figureText, words);
    EXPECT_EQ(screen().question, session->run().question(0).text);
}

using Mark = ReviewMarks::Mark;

struct SpokenRow
{
    const char *name;
    // Session calls made on the fresh fixture before the screen is read.
    std::function<void(QuizSession &)> steps;
    const char *strip;
    const char *position;
    const char *answered;
    // Expected marks and spoken descriptions for options 0 to 3, the four options of question 2 at
    // position 0.
    std::array<Mark, 4> marks;
    std::array<const char *, 4> descriptions;
};

class SpokenScreen : public ShippedSession, public ::testing::WithParamInterface<SpokenRow>
{
};

TEST_P(SpokenScreen, SaysWhatTheColoursShow)
{
    const SpokenRow &row = GetParam();
    row.steps(*session);
    EXPECT_EQ(screen().spokenStrip.toStdString(), row.strip);
    EXPECT_EQ(screen().spokenPosition.toStdString(), row.position);
    EXPECT_EQ(screen().spokenAnswered.toStdString(), row.answered);
    for (std::size_t box = 0; box < row.marks.size(); ++box) {
        EXPECT_EQ(screen().options[box].mark, row.marks[box]) << box;
        EXPECT_EQ(screen().options[box].spokenDescription.toStdString(), row.descriptions[box]) << box;
    }
}

// Short names keep the mark columns of the rows aligned: o for none, V for right, X for wrong.
constexpr Mark o = Mark::None;
constexpr Mark V = Mark::Right;
constexpr Mark X = Mark::Wrong;
constexpr const char *kNeither = "Нито избран, нито верен отговор";
constexpr const char *kNotChosen = "Не е избран";

// In test mode every mark is None and every description empty, whatever is answered. In review the
// key gets V and a wrong choice X, and an unanswered position gives "Не е избран" to every option.
INSTANTIATE_TEST_SUITE_P(Rows, SpokenScreen,
    ::testing::Values(SpokenRow { "Opened", [](QuizSession &) {}, "Няма въведен отговор", "Въпрос 1 от 21",
                          "Въведени отговори 0 от 21", { o, o, o, o }, { "", "", "", "" } },
        // Test mode never tells which answer is right.
        SpokenRow { "AnsweredWrongInTestMode", [](QuizSession &s) { s.answer(0); }, "Има въведен отговор",
            "Въпрос 1 от 21", "Въведени отговори 1 от 21", { o, o, o, o }, { "", "", "", "" } },
        SpokenRow { "NextPositionNotYetAnswered",
            [](QuizSession &s) {
                s.answer(2);
                s.forward();
            },
            "Няма въведен отговор", "Въпрос 2 от 21", "Въведени отговори 1 от 21", { o, o, o, o },
            { "", "", "", "" } },
        SpokenRow { "ReviewOfARightAnswer",
            [](QuizSession &s) {
                s.answer(2);
                s.evaluate();
            },
            "Отговорът е верен", "Въпрос 1 от 21", "Въведени отговори 1 от 21", { o, o, V, o },
            { kNeither, kNeither, "Избран и верен отговор", kNeither } },
        SpokenRow { "ReviewOfAWrongAnswer",
            [](QuizSession &s) {
                s.answer(0);
                s.evaluate();
            },
            "Отговорът е грешен", "Въпрос 1 от 21", "Въведени отговори 1 от 21", { X, o, V, o },
            { "Избран, грешен отговор", kNeither, "Верен отговор", kNeither } },
        SpokenRow { "ReviewOfAnUnansweredPosition", [](QuizSession &s) { s.evaluate(); },
            "Няма въведен отговор", "Въпрос 1 от 21", "Въведени отговори 0 от 21", { o, o, o, o },
            { kNotChosen, kNotChosen, kNotChosen, kNotChosen } }),
    [](const auto &info) { return std::string(info.param.name); });

// What a screen reader is told at once, wherever the focus is: the whole
// position after a move, the answer chosen, the Author message; Evaluate
// sends the focus to the result instead. Each is said once, by the
// operation that caused it, in words a voice reads without punctuation.
struct AnnouncementRow
{
    const char *name;
    std::function<void(QuizSession &)> steps;
    std::string said; // empty for nothing said
    bool resultFocused = false;
    bool author = false; // the Author message, which the info box shows
};

class Announcements : public ShippedSession, public ::testing::WithParamInterface<AnnouncementRow>
{
};

TEST_P(Announcements, SayWhatTheFocusDoesNot)
{
    const AnnouncementRow &row = GetParam();
    row.steps(*session);
    // For the author row the expected text is whatever the info box holds, so the message is not
    // written out a second time.
    EXPECT_EQ(screen().announcement.toStdString(), row.author ? screen().info.toStdString() : row.said);
    EXPECT_EQ(screen().resultFocused, row.resultFocused);
}

// Positions 1 and 2 show questions 2 and 4.
constexpr const char *kPosition1
    = "Въпрос 1 от 21. Означени са част от ъглите в триъгълника АВС. Колко ъгъл ABC? "
      "Чертеж, Триъгълник ABC с ъгли x при A, 4x+17 градуса при B и 3x+20 градуса при C. "
      "Отговор A, 91 градуса 30 минути. Отговор B, 87. Отговор C, 88 градуса 30 минути. "
      "Отговор D, никое от тези.";
// Announcements number positions from 1: this is the text said at index 1, which shows question 4.
constexpr const char *kPosition2
    = "Въпрос 2 от 21. За триъгълника ABC са дадени ъгли ABC = 60 градуса и ACB = 70 градуса. "
      "Построена е ъглополовяща BL. Кое е вярното твърдение? Чертеж, Триъгълник ABC с "
      "отсечка BL до страната AC, ъгълът при C е 70 градуса, ъглите ABL и LBC са по 30 "
      "градуса. Отговор A, BL > BC. Отговор B, AL < AB. Отговор C, BL < AL. Отговор D, "
      "AB < BL.";
// Declared as a std::string so that kPosition1 + kNotAnswered concatenates. Two const char
// pointers cannot be added, which is why one row wraps its literal in std::string.
const std::string kNotAnswered = " Няма въведен отговор. Въведени отговори 0 от 21.";

// Start and showAuthor add nothing beyond the info text, and evaluate moves the focus to the
// result instead of speaking. Every move says the whole position and then its answer state and
// count, even a back clamped at 0. An answer says only itself and the count, and the same answer
// again is said again. resultFocused holds only right after evaluate: an answer that follows
// clears it.
INSTANTIATE_TEST_SUITE_P(Rows, Announcements,
    ::testing::Values(AnnouncementRow { "StartSaysNothing", [](QuizSession &) {}, "", false },
        AnnouncementRow { "ForwardSaysTheWholePositionAndThatNothingIsAnswered",
            [](QuizSession &s) { s.forward(); }, kPosition2 + kNotAnswered, false },
        AnnouncementRow { "BackToAnAnsweredPositionSaysWhatIsAnswered",
            [](QuizSession &s) {
                s.answer(1);
                s.forward();
                s.back();
            },
            kPosition1 + std::string(" Въведен отговор B, 87. Въведени отговори 1 от 21."), false },
        AnnouncementRow { "BackAtTheFirstPositionSaysItAgain", [](QuizSession &s) { s.back(); },
            kPosition1 + kNotAnswered, false },
        AnnouncementRow { "AnAnswerIsConfirmedWithTheCount",
            [](QuizSession &s) {
                s.forward();
                s.answer(1);
            },
            "Въведен отговор B, AL < AB. Въведени отговори 1 от 21.", false },
        AnnouncementRow { "TheSameAnswerAgainIsConfirmedAgain",
            [](QuizSession &s) {
                s.answer(3);
                s.answer(3);
            },
            "Въведен отговор D, никое от тези. Въведени отговори 1 от 21.", false },
        AnnouncementRow { "EvaluateSendsTheFocusToTheResult",
            [](QuizSession &s) {
                s.forward();
                s.evaluate();
            },
            "", true },
        AnnouncementRow { "TheResultTakesTheFocusOnce",
            [](QuizSession &s) {
                s.evaluate();
                s.answer(1);
            },
            "", false },
        AnnouncementRow { "AuthorSaysItsMessage", [](QuizSession &s) { s.showAuthor(); }, "", false, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShippedSession, AuthorReplacesTheReviewTextUntilTheNextDisplay)
{
    // In review the author message replaces the solution text, while position and selection stay.
    session->answer(2);
    session->evaluate();
    session->showAuthor();
    EXPECT_EQ(screen().info, u"За повече информация посетете www.velt.example."_s);
    EXPECT_EQ(session->run().currentPos, 0);
    EXPECT_EQ(selectedOption(screen()), 2);
}

// Three questions in phrase mode, step 2: positions show questions 2, 1, 0.
class PhraseSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Setting '1' turns phrase mode on. Each question text gets a blank and its number, so the
        // phrase shows which question was filled.
        BankFile file = Fixture::bank(3, Fixture::settings('1'));
        for (int q = 0; q < 3; ++q)
            file.questions[q].text = u"Ъгъл %1 е ___."_s.arg(q);
        // runDraws(0.0, 3) gives step 2 over three questions, so position 0 shows question 2.
        session = Fixture::startSession(Fixture::runDraws(0.0, 3), file);
    }
    const QuizScreen &screen() const { return session->screen(); }
    std::unique_ptr<QuizSession> session;
};

TEST_F(PhraseSession, AnswerFillsThePhraseBox)
{
    // The phrase box is shown but stays empty until the position is answered.
    EXPECT_TRUE(screen().phraseShown);
    EXPECT_EQ(screen().phrase, QString());
    session->answer(1);
    // Option 1 shows "a2" under order 1234; the blank becomes " a2 " and the full stop stays.
    EXPECT_EQ(screen().phrase, u"Ъгъл 2 е  a2 ."_s);
    session->answer(0);
    EXPECT_EQ(screen().phrase, u"Ъгъл 2 е  a1 ."_s);
}

TEST_F(PhraseSession, ShowingAnAnsweredPositionComposesItsPhraseAgain)
{
    session->answer(2);
    session->back(); // clamped at 0: shown again, so emptied and refilled
    EXPECT_EQ(session->run().currentPos, 0);
    EXPECT_EQ(screen().phrase, u"Ъгъл 2 е  a3 ."_s);

    session->forward();
    // Position 1 is unanswered, so its phrase is empty again.
    EXPECT_EQ(screen().phrase, QString());
    session->forward();
    session->answer(0);
    session->forward();
    EXPECT_EQ(session->run().currentPos, 2);
    // Position 2 shows question 0, and answering it raises the count to two.
    EXPECT_EQ(screen().phrase, u"Ъгъл 0 е  a1 ."_s);
    EXPECT_EQ(session->run().answeredCount, 2);
}

// Questions of two, five and three answers, keys that match no answer or two
// of them, and a figure larger than the box. Four questions, step 3:
// positions show questions 3, 2, 1, 0.
class MixedSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BankFile file = Fixture::bank(4);
        file.questions[0] = Fixture::question(u"Два"_s, 2, 1);
        file.questions[1] = Fixture::question(u"Пет"_s, 5, 5);
        file.questions[2] = Fixture::question(u"Без ключ"_s, 3, 1);
        // The key "a1 " has a trailing blank, so it matches no answer. Question 3 has two answers
        // equal to its key.
        file.questions[2].key = u"a1 "_s;
        file.questions[3].answers = { u"x"_s, u"y"_s, u"x"_s };
        file.questions[3].key = u"x"_s;
        // A 300 × 200 JPEG figure for question 0; the other questions have none.
        file.questions[0].figureBytes = Fixture::jpeg(QImage(300, 200, QImage::Format_RGB32));
        // Draw 0.5 gives step 3 over four questions, as the first test checks.
        session = Fixture::startSession(Fixture::runDraws(0.5, 4), file);
    }
    const QuizScreen &screen() const { return session->screen(); }
    std::unique_ptr<QuizSession> session;
};

TEST_F(MixedSession, TheHigherOfTwoMatchingBoxesIsRecorded)
{
    EXPECT_EQ(session->run().orderStep, 3);
    // Question 3's key "x" matches boxes 0 and 2, and correctOption keeps the higher one, 2.
    // Choosing box 0 is still Right because its text is the key.
    EXPECT_EQ(at(*session, 0).correctOption, 2);
    session->answer(0);
    EXPECT_EQ(at(*session, 0).verdict, Verdict::Right);
}

TEST_F(MixedSession, KeyMatchingNoAnswerMakesEveryAnswerWrong)
{
    session->forward();
    // correctOption stays empty when the key matches no answer.
    EXPECT_EQ(at(*session, 1).correctOption, std::nullopt);
    for (int option = 0; option < 3; ++option) {
        session->answer(option);
        EXPECT_EQ(at(*session, 1).verdict, Verdict::Wrong) << option;
    }
}

TEST_F(MixedSession, OnlyTheBoxesAndOptionsOfTheAnswersAreShown)
{
    // Answers per position: questions 3 and 2 have three, question 1 has five, question 0 has two.
    const int shownAnswers[4] = { 3, 3, 5, 2 };
    for (int p = 0; p < 4; ++p) {
        goTo(*session, p);
        EXPECT_EQ(shownOptions(screen()), shownAnswers[p]) << "position " << p;
        for (int box = 0; box < 5; ++box)
            EXPECT_EQ(screen().answers[box].shown, box < shownAnswers[p])
                << "position " << p << ", box " << box;
    }
    // A hidden box keeps the text it had.
    EXPECT_EQ(screen().answers[4].text, u"a5"_s);
    // Box 4 is hidden at position 3 but still holds "a5" from position 2. Option 2 is hidden there
    // too, so answering it records nothing.
    session->answer(2);
    EXPECT_EQ(at(*session, 3).chosenOption, std::nullopt);
}

// A question of five answers gets the row that can show five; every other
// question the designed one, also after a question of five.
TEST_F(MixedSession, EachPositionPlacesTheAnswersForItsNumberOfAnswers)
{
    const int shownAnswers[4] = { 3, 3, 5, 2 };
    // The walk comes back from the five-answer position to check that the designed row returns.
    for (const int p : { 0, 1, 2, 3, 2, 1 }) {
        goTo(*session, p);
        EXPECT_EQ(
            screen().answerRow, shownAnswers[p] == 5 ? Layout::kFiveAnswerRow : Layout::kDesignedAnswerRow)
            << "position " << p;
    }
}

TEST_F(MixedSession, FigureIsShownWholeAndClearedByTheNextQuestion)
{
    goTo(*session, 3);
    // The figure keeps its decoded size, 300 × 200; moving to question 1, which has none, clears
    // it.
    EXPECT_EQ(screen().figure.size(), QSize(300, 200));
    session->back();
    EXPECT_TRUE(screen().figure.isNull());
}

// A figure is decoded when its position is first shown and kept for the
// run: the window converts a figure to a pixmap only when the image it is
// given changes, so showing the position again must hand it the same image.
TEST_F(MixedSession, FigureIsDecodedOnceAndTheSameImageIsShownAgain)
{
    goTo(*session, 3);
    // cacheKey identifies the QImage data, so an equal key after back and forward shows the
    // decoded image was kept rather than decoded again.
    const qint64 decoded = screen().figure.cacheKey();
    session->back();
    session->forward();
    EXPECT_EQ(screen().figure.cacheKey(), decoded);
}

// Small banks for the settings: three questions, step 2, so positions show
// questions 2, 1, 0. Question 0 has three solution lines and question 1
// none; the key of question 2 matches no answer.
struct ReviewSettings
{
    // Settings are single characters, as the bank stores them; '1' switches a setting on.
    char phrase = '0';
    char guessing = '0';
    char explanations = '1';
    char reviewButtons = '1';
};

class SmallReview : public ::testing::Test
{
protected:
    void start(const ReviewSettings &settings)
    {
        BankFile file = Fixture::bank(3,
            Fixture::settings(
                settings.phrase, settings.guessing, settings.explanations, settings.reviewButtons));
        for (int q = 0; q < 3; ++q)
            file.questions[q].text = u"Ъгъл %1 е ___."_s.arg(q);
        // The empty middle line still ends in CR LF, which leaves a blank line in the info box.
        file.questions[0].explanation = { u"ред 1"_s, QString(), u"ред 3"_s };
        // This key matches no answer, so question 2 can never be answered right.
        file.questions[2].key = u"няма такъв"_s;
        // Guessing '1' adds the copy of question 0, so the run has four questions instead of
        // three.
        const int n = settings.guessing == '1' ? 4 : 3;
        session = Fixture::startSession(Fixture::runDraws(0.5, n), file);
    }
    // Goes to the position first, so callers name a position instead of making moves.
    void answer(int position, int option)
    {
        goTo(*session, position);
        session->answer(option);
    }
    const QuizScreen &screen() const { return session->screen(); }
    std::unique_ptr<QuizSession> session;
};

TEST_F(SmallReview, TwoOfThreeDropsTheFraction)
{
    start({ .explanations = '0' });
    answer(0, 1); // question 2: its key matches no answer
    answer(1, 1);
    answer(2, 1);
    session->evaluate();
    // 2/3 = 66.7 is truncated to 66.
    EXPECT_EQ(screen().resultCaption, u"Резултат: 2/3 = 66%"_s);
}

TEST_F(SmallReview, ReviewButtonsMoveWithinTheRun)
{
    start({});
    session->evaluate();
    EXPECT_TRUE(screen().reviewButtonsShown);
    // reviewBack at position 0 stays there; three reviewForward calls clamp at position 2, which
    // shows question 0.
    session->reviewBack();
    EXPECT_EQ(session->run().currentPos, 0);
    for (int p = 1; p <= 3; ++p)
        session->reviewForward();
    EXPECT_EQ(session->run().currentPos, 2);
    EXPECT_EQ(screen().question, u"Ъгъл 0 е ___."_s);
    // The position bar at index 2 of 3 is 50 + 2 × 10525 / 3.
    EXPECT_NEAR(screen().positionBar.doneWidth, 2 * 10525.0 / 3 + 50, 1e-9);
}

TEST_F(SmallReview, WithoutReviewButtonsReviewStaysAtTheFirstPosition)
{
    // Without review buttons, evaluate returns to position 0 even from position 1, and
    // reviewForward does nothing.
    start({ .reviewButtons = '0' });
    session->forward();
    session->evaluate();
    EXPECT_FALSE(screen().reviewButtonsShown);
    session->reviewForward();
    EXPECT_EQ(session->run().currentPos, 0);
}

// What the info box shows in review, by the explanations setting and the
// position's answer.
struct InfoRow
{
    const char *name;
    char explanations;
    // Position answered with option 0 before evaluating, and the number of reviewForward calls
    // after it; with step 2 these calls end at that position index.
    int answeredPosition;
    int reviewedPosition;
    const char *info;
};

class ReviewInfo : public SmallReview, public ::testing::WithParamInterface<InfoRow>
{
};

TEST_P(ReviewInfo, ShowsTheSolutionOfAnAnsweredQuestion)
{
    start({ .explanations = GetParam().explanations });
    answer(GetParam().answeredPosition, 0);
    session->evaluate();
    for (int p = 0; p < GetParam().reviewedPosition; ++p)
        session->reviewForward();
    EXPECT_EQ(screen().info, QString::fromUtf8(GetParam().info));
}

// Any explanations value from '1' up, '7' included, shows the solution, while '0' and a letter
// show nothing. An answered question without lines leaves the box empty, and an unanswered
// position says it has no answer instead.
INSTANTIATE_TEST_SUITE_P(Rows, ReviewInfo,
    ::testing::Values(InfoRow { "LinesEachEndInCrLf", '1', 2, 2, "ред 1\r\n\r\nред 3\r\n" },
        InfoRow { "AnyValueAboveZero", '7', 2, 2, "ред 1\r\n\r\nред 3\r\n" },
        InfoRow { "NoLinesLeaveItEmpty", '1', 1, 1, "" }, InfoRow { "SwitchedOff", '0', 2, 2, "" },
        InfoRow { "LetterReadsAsOff", 'x', 2, 2, "" },
        InfoRow { "UnansweredIsNamed", '1', 2, 1, "Няма въведен отговор!" }),
    [](const auto &info) { return std::string(info.param.name); });

// A small run opens with the copy of question 0, and review without its
// buttons shows nothing else: the pupil must see question 0's solution there.
TEST_F(SmallReview, TheCopyOfQuestionZeroShowsQuestionZerosSolution)
{
    start({ .guessing = '1', .reviewButtons = '0' });
    // With four questions, position 0 shows index 3, the copy of question 0.
    ASSERT_EQ(session->run().questionOrder.front(), 3) << "position 0 must show the copy";
    answer(0, 0);
    session->evaluate();
    // Review opens at the copy, and its info box shows question 0's three explanation lines.
    EXPECT_EQ(screen().info, u"ред 1\r\n\r\nред 3\r\n"_s);
}

TEST_F(SmallReview, WrongAnswerWithNoKeyShownMarksOnlyTheChoice)
{
    start({});
    answer(0, 1);
    session->evaluate();
    // The key matches no answer, so no option turns green and only the choice is red.
    EXPECT_EQ(screen().options[1].back, kRed);
    for (int option : { 0, 2, 3 })
        EXPECT_EQ(screen().options[option].back, kWindowBlue) << option;
    EXPECT_EQ(screen().stripColour, kRed);
}

TEST_F(SmallReview, PhraseIsRefilledInReview)
{
    start({ .phrase = '1' });
    answer(2, 3);
    session->evaluate();
    // Position 0 is unanswered, so its phrase is empty; at position 2 it is refilled with option
    // 3's "a4".
    EXPECT_EQ(screen().phrase, QString());
    session->reviewForward();
    session->reviewForward();
    EXPECT_EQ(screen().phrase, u"Ъгъл 0 е  a4 ."_s);
}

struct GuessSetting
{
    const char *name;
    char value;
    int n;
    bool shown;
};

class GuessingCheckSetting : public SmallReview, public ::testing::WithParamInterface<GuessSetting>
{
};

TEST_P(GuessingCheckSetting, DecidesTheCopyAndTheLabel)
{
    start({ .guessing = GetParam().value });
    // '1' adds the copy, giving four questions, while '0' and '2' keep three.
    EXPECT_EQ(session->run().questionCount(), GetParam().n);
    session->evaluate();
    EXPECT_EQ(screen().verdictShown, GetParam().shown);
    // With nothing answered the caption is "Частично!" for every value; only verdictShown varies.
    EXPECT_EQ(screen().verdictCaption, u"Частично!"_s);
    // The focus on the result reads the verdict only when it is shown, and
    // at first goes on with the position review opens at.
    QString result = u"Резултат 0 от %1, 0 процента."_s.arg(GetParam().n);
    if (GetParam().shown)
        result += u" Частично!"_s;
    EXPECT_TRUE(screen().spokenResult.startsWith(result + u" Въпрос 1 от "_s))
        << screen().spokenResult.toStdString();
    session->answer(0);
    // An answer in review does not change the result, but the spoken result now leaves out the
    // position part.
    EXPECT_EQ(screen().spokenResult, result);
}

INSTANTIATE_TEST_SUITE_P(Values, GuessingCheckSetting,
    ::testing::Values(GuessSetting { "Off", '0', 3, false }, GuessSetting { "On", '1', 4, true },
        GuessSetting { "TwoShowsTheLabelWithoutACopy", '2', 3, true }),
    [](const auto &info) { return std::string(info.param.name); });

// With the value 2 there is no copy: the verdict compares question 0 with the
// last question of the bank.
TEST_F(SmallReview, WithoutACopyTheVerdictComparesTheLastQuestion)
{
    start({ .guessing = '2' });
    answer(0, 0); // question 2, the last one
    answer(1, 0);
    answer(2, 0); // question 0
    session->evaluate();
    // With '2', firstCopyAnswer holds question 0's answer and lastCopyAnswer the last question's.
    // Equal answers give "Проверка - Да".
    EXPECT_EQ(session->run().firstCopyAnswer, u"a1"_s);
    EXPECT_EQ(session->run().lastCopyAnswer, u"a1"_s);
    EXPECT_EQ(screen().verdictCaption, u"Проверка - Да"_s);
}

} // namespace

} // namespace Velt
