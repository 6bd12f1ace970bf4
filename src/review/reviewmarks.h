// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/banklimits.h"
#include "run/runstate.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Velt {

// How review mode marks a position.
namespace ReviewMarks {

// What review says of an option, whether by its colour, by a sign beside its
// caption or in words to a screen reader.
enum class Mark {
    None,
    Right,
    Wrong,
};

// The mark of each option: none, then the option that shows the key right,
// then the chosen option right or wrong by its answer. An unanswered position
// marks nothing.
std::array<Mark, BankLimits::kMaxAnswers> optionMarks(
    std::optional<int> chosen, std::optional<int> correct, bool chosenIsRight);

// What a screen reader says of an option in review: whether it is the chosen
// answer, the right one or both. An option without a mark is neither, where
// the position has an answer; where it has none, nothing is marked and the
// option is only not chosen.
QString optionDescription(Mark mark, bool chosen, bool positionAnswered);

// What the strip's colour means in review, in words for a screen reader:
// right, wrong or no answer. A sentence of its own, so that said after the
// options it is not taken for the mark of the last one.
QString stripDescription(Verdict verdict);

// What the info box shows: the worked solution of an answered question, each
// line ended by CR LF, when the bank gives solutions; nothing when it does
// not; a reminder for a question left unanswered.
QString infoText(Verdict verdict, bool explanations, const QStringList &solution);

} // namespace ReviewMarks

} // namespace Velt
