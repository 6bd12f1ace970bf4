#pragma once

#include "run/runstate.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

// How review mode marks a position.
namespace ReviewMarks {

inline constexpr int kOptions = 5;

// The back colour of each option: neutral, then the option that shows the key
// green, then the chosen option green when its answer is right and red when
// it is not. An unanswered position colours nothing.
std::array<quint32, kOptions> optionColours(
    std::optional<int> chosen, std::optional<int> correct, bool chosenIsRight);

// The strip is green only for a right answer.
quint32 stripColour(Verdict verdict);

// What the info box shows: the worked solution of an answered question, each
// line ended by CR LF, when the bank gives solutions; nothing when it does
// not; a reminder for a question left unanswered.
QString infoText(Verdict verdict, bool explanations, const QStringList &solution);

} // namespace ReviewMarks
