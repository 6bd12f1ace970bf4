// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"

#include "actionnames.h"

#include "quiz_session/quizsession.h"

namespace Velt {

namespace {

void newPupil(ActionRun &run)
{
    run.pupil.reset();
    run.pupil = std::make_unique<Pupil>(run.random);
}

void keepPupil(ActionRun &run)
{
    if (!run.pupil)
        newPupil(run);
}

void startRun(ActionRun &run)
{
    const QuizSession session(benchBank(), run.random);
}

// Back onto an answered position shows it with its answer selected again,
// the most a position's display does.
void readyOnAnsweredPosition(ActionRun &run)
{
    if (run.pupil && !run.pupil->atFirstPosition())
        return;
    newPupil(run);
    run.pupil->answerEveryPosition();
}

void back(ActionRun &run)
{
    run.pupil->back();
}

// A different option each time, so that every click changes the answer.
void answer(ActionRun &run)
{
    run.pupil->answer(run.performed++ % 2);
}

void readyBeforeLastPosition(ActionRun &run)
{
    keepPupil(run);
    if (!run.pupil->atLastPosition())
        return;
    while (!run.pupil->atFirstPosition())
        run.pupil->back();
}

void forward(ActionRun &run)
{
    run.pupil->forward();
}

// A fresh run whose second position shows a figure: no figure but the first
// position's has been decoded yet.
void readyBeforeAFigureNotYetShown(ActionRun &run)
{
    do
        newPupil(run);
    while (!run.pupil->session().run().question(run.pupil->session().run().questionAt(1)).hasFigure());
}

void readyToEvaluate(ActionRun &run)
{
    newPupil(run);
    run.pupil->answerEveryPosition();
}

void evaluate(ActionRun &run)
{
    run.pupil->evaluate();
}

void readyInReview(ActionRun &run)
{
    if (!run.pupil || run.pupil->session().mode() != QuizSession::Mode::Review) {
        readyToEvaluate(run);
        run.pupil->evaluate();
    }
    if (!run.pupil->atLastPosition())
        return;
    while (!run.pupil->atFirstPosition())
        run.pupil->reviewBack();
}

void reviewForward(ActionRun &run)
{
    run.pupil->reviewForward();
}

void nothingToPrepare(ActionRun &) { }

} // namespace

const std::vector<PupilAction> &pupilActions()
{
    static const std::vector<PupilAction> actions = {
        { "Run start", nothingToPrepare, startRun, 0 },
        { "Showing a position (Back)", readyOnAnsweredPosition, back, 0 },
        { "One answer", keepPupil, answer, 0 },
        { "Forward", readyBeforeLastPosition, forward, 0 },
        { kFirstFigureForward, readyBeforeAFigureNotYetShown, forward, 20 },
        { "Evaluate with its review display", readyToEvaluate, evaluate, 20 },
        { "One review step (Forward)", readyInReview, reviewForward, 0 },
    };
    return actions;
}

} // namespace Velt
