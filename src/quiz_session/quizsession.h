// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/banksettings.h"
#include "quiz_session/figurecache.h"
#include "quiz_session/quizscreen.h"
#include "run/runstate.h"

namespace Velt {

class QuestionBank;
class RandomSource;

// One pupil's run of the test, without any widget: the run's state, the
// operations a pupil can trigger, and the screen that shows them. Operations
// on controls the pupil cannot reach at that moment (a hidden option, Forward
// after Evaluate, Evaluate twice) change nothing.
class QuizSession
{
public:
    enum class Mode {
        Test,
        Review,
    };

    // The run start: draws the orders and shows position 0.
    QuizSession(const QuestionBank &bank, RandomSource &random);

    const QuizScreen &screen() const { return m_screen; }
    const RunState &run() const { return m_run; }
    Mode mode() const { return m_mode; }

    // The pupil picks option 0 to 4, also the one already selected.
    void answer(int option);
    void forward();
    void back();
    void evaluate();
    void reviewForward();
    void reviewBack();
    // The menu's Author: a message in the info box, nothing else changes.
    void showAuthor();

private:
    void startOperation();
    void announcePosition();
    // Everything the position shows, said in the order a sighted pupil
    // reads it: where she is, the question, its figure, the answers, and
    // what she answered or how review marks it.
    QString spokenPositionText() const;
    void moveCurrentPos(int step);
    QString shownAnswer(int q, int box) const;

    // Showing a position: what test mode and review mode show alike, then
    // what each shows on its own.
    void showQuestionAndAnswers();
    void showQuestion();
    void showReview();
    void showProgress();
    void showAnsweredState();
    void reselectChosenOption();
    void selectOption(int option);

    // The answer handler. The display runs it too, to bring back the strip
    // colour and the phrase of a position already answered.
    void recordAnswer(int option);
    void composePhrase();
    void showGuessVerdict(int right);

    BankSettings m_settings;
    RunState m_run;
    FigureCache m_figures;
    Mode m_mode = Mode::Test;
    QuizScreen m_screen;
    // The score and verdict in words, which the result says from the
    // operation after Evaluate on.
    QString m_spokenScore;
};

} // namespace Velt
