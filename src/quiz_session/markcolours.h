// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/reviewmarks.h"
#include "run/runstate.h"

#include <QtGlobal>

#include <array>

namespace Velt {

// The colours that show review's marks and verdicts.
namespace MarkColours {

// The back colour of each option from its mark: green for a right mark, red
// for a wrong one, neutral for none.
std::array<quint32, BankLimits::kMaxAnswers> optionColours(
    const std::array<ReviewMarks::Mark, BankLimits::kMaxAnswers> &marks);

// The strip is green only for a right answer.
quint32 stripColour(Verdict verdict);

} // namespace MarkColours

} // namespace Velt
