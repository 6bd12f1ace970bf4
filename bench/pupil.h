// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/banklimits.h"
#include "quiz_window/quizwindow.h"
#include "run/randomsource.h"

#include <QString>

#include <array>
#include <random>

class QAbstractButton;

namespace Velt {

class QuestionBank;

// The shipped test with review's own Forward and Back switched on, which the
// shipped settings leave off: without them review never leaves position 0,
// and a review step could not be measured.
const QuestionBank &benchBank();

// Random values from a fixed seed, so that every bench run draws the same
// orders and measures the same positions.
class SeededRandom final : public RandomSource
{
public:
    double next() override;

private:
    std::mt19937_64 m_engine { 13 };
};

// A pupil at the quiz window of a fresh run, drawn on the offscreen screen.
// Every click is followed by what it sets going in the window: the layout and
// the repaint, so that a click is measured until the pupil can see its
// outcome.
class Pupil
{
public:
    explicit Pupil(RandomSource &random);

    const QuizSession &session() const { return m_window.session(); }
    bool atFirstPosition() const;
    bool atLastPosition() const;

    void answer(int option);
    void forward();
    void back();
    void evaluate();
    void reviewForward();
    void reviewBack();

    // Answers every position with the first option, from the first to the
    // last, where the pupil then stays.
    void answerEveryPosition();

private:
    QAbstractButton *control(const char *designName, int index = -1) const;
    void click(QAbstractButton *button);

    QuizWindow m_window;
    std::array<QAbstractButton *, BankLimits::kMaxAnswers> m_options {};
    QAbstractButton *m_forward = nullptr;
    QAbstractButton *m_back = nullptr;
    QAbstractButton *m_evaluate = nullptr;
    QAbstractButton *m_reviewForward = nullptr;
    QAbstractButton *m_reviewBack = nullptr;
};

} // namespace Velt
