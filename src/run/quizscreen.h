/*
 * Holds the whole visible state of the quiz window as one plain value: texts, which boxes, options
 * and buttons are shown, option colours, both bar geometries and the figure. The defaults are the
 * window's opening texts, a sample question and five numbered answers, so a screen drawn before
 * any run still fills every box. Answer boxes and options are paired by index.
 */
#pragma once

#include "run/colours.h"
#include "run/progressbars.h"

#include <QImage>
#include <QString>

#include <array>

// Everything the quiz window shows, as one plain value. The window draws it
// after every operation and decides nothing itself.
struct QuizScreen
{
    // Sets the size of both answers and options; an option at index j belongs to the answer box at
    // index j.
    static constexpr int kAnswerBoxes = 5;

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
    };

    QString title = QStringLiteral("ВЕЛТ по Чуждоeзиково Обучение");
    QString question = QStringLiteral("Текст на задавания въпрос\r\n");
    std::array<AnswerBox, kAnswerBoxes> answers {
        AnswerBox { QStringLiteral("1-ви отговор\r\nasdfasdfasdfas\r\n") },
        AnswerBox { QStringLiteral("2-ри отговор\r\n") },
        AnswerBox { QStringLiteral("3-ти отговор\r\n") },
        AnswerBox { QStringLiteral("4-ти отговор\r\n") },
        AnswerBox { QStringLiteral("5-ти отговор\r\n") },
    };
    // Each option starts hidden, unselected, enabled and on the green background.
    std::array<Option, kAnswerBoxes> options {};

    quint32 stripColour = kRed;
    ProgressBars::Geometry positionBar = ProgressBars::geometry(0, 0);
    ProgressBars::Geometry answeredBar = ProgressBars::geometry(0, 0);

    QString answeredCaption = QStringLiteral("Въведени отговори: ");
    QString resultCaption = QStringLiteral("Резултат: ");
    QString verdictCaption = QStringLiteral("Тото: ");
    bool verdictShown = false;

    // Forward and Back of test mode, and of review mode.
    bool testButtonsShown = true;
    bool reviewButtonsShown = false;
    bool evaluateEnabled = true;

    QString phrase = QStringLiteral("При посочен отговор се извежда цялата фраза.\r\n");
    bool phraseShown = true;

    QString info;
    QImage figure;
};
