// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/banklimits.h"
#include "quiz_session/colours.h"
#include "quiz_session/layout.h"
#include "quiz_session/progressbars.h"
#include "review/reviewmarks.h"

#include <QImage>
#include <QString>

#include <array>

namespace Velt {

// Everything the quiz window shows, as one plain value. The window draws it
// after every operation and decides nothing itself.
struct QuizScreen
{
    struct AnswerBox
    {
        QString text;
        bool shown = false;
    };

    struct Option
    {
        bool shown = false;
        bool selected = false;
        bool enabled = true;
        quint32 back = kGreen;
        // Review's right or wrong, shown beside the caption as well as by the
        // colour, for a pupil who cannot tell green from red.
        ReviewMarks::Mark mark = ReviewMarks::Mark::None;
        // What a screen reader says of the option: its letter and answer, and
        // in review what its mark means.
        QString spokenName;
        QString spokenDescription;
    };

    QString title = QStringLiteral("ВЕЛТ по Чуждоeзиково Обучение");
    QString question = QStringLiteral("Текст на задавания въпрос\r\n");
    std::array<AnswerBox, BankLimits::kMaxAnswers> answers {
        AnswerBox { QStringLiteral("1-ви отговор\r\nasdfasdfasdfas\r\n") },
        AnswerBox { QStringLiteral("2-ри отговор\r\n") },
        AnswerBox { QStringLiteral("3-ти отговор\r\n") },
        AnswerBox { QStringLiteral("4-ти отговор\r\n") },
        AnswerBox { QStringLiteral("5-ти отговор\r\n") },
    };
    std::array<Option, BankLimits::kMaxAnswers> options {};
    // Where the answer boxes and the options stand, for the number of
    // answers of the question shown.
    Layout::AnswerRow answerRow = Layout::kDesignedAnswerRow;
    // The figure's words as part of what the question says: said by the
    // question box after the question, and by the figure box itself.
    QString spokenFigure;

    quint32 stripColour = kRed;
    // The strip's meaning in words, for a screen reader.
    QString spokenStrip;
    ProgressBars::Geometry positionBar = ProgressBars::geometry(0, 0);
    ProgressBars::Geometry answeredBar = ProgressBars::geometry(0, 0);
    // The bars in words, as a screen reader gives them: "Въпрос 2 от 21".
    // A bar's value in numbers would be read out as a percentage.
    QString spokenPosition;
    QString spokenAnswered;

    QString answeredCaption = QStringLiteral("Въведени отговори: ");
    QString resultCaption = QStringLiteral("Резултат: ");
    QString verdictCaption = QStringLiteral("Тото: ");
    bool verdictShown = false;
    // The result as a screen reader reads it: the verdict shown beside it
    // is a separate label, which the focus on the result would not reach.
    // When Evaluate sends the focus there, it goes on with the position
    // review shows first: a screen reader reads no description of a label,
    // and an announcement would cut the score short.
    QString spokenResult = resultCaption;

    // Forward and Back of test mode, and of review mode.
    bool testButtonsShown = true;
    bool reviewButtonsShown = false;
    bool evaluateEnabled = true;

    QString phrase = QStringLiteral("При посочен отговор се извежда цялата фраза.\r\n");
    bool phraseShown = true;

    QString info;
    // Said by the info box, which has the focus at the start, after its first
    // line: the title and position 1. Empty after the first operation.
    QString spokenInfo;
    QImage figure;
    // The figure's text alternative; empty when no figure is shown.
    QString figureText;

    // What a screen reader says at once after the last operation, wherever
    // the focus is: the whole position after a move, the answer chosen, and
    // the Author message.
    // Empty when the operation has nothing to add to what the focus says.
    QString announcement;
    // Evaluate sends the focus to the result, so that a screen reader speaks
    // the score and the verdict before anything else.
    bool resultFocused = false;
};

} // namespace Velt
