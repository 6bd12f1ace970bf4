// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/markcolours.h"

#include "quiz_session/colours.h"

namespace Velt {

namespace MarkColours {

// Walks all kMaxAnswers slots, the hidden options too, and maps each mark to a back colour: None
// to kWindowBlue, the same neutral colour evaluate() gives every option, Right to kGreen, Wrong to
// kRed.
std::array<quint32, BankLimits::kMaxAnswers> optionColours(
    const std::array<ReviewMarks::Mark, BankLimits::kMaxAnswers> &marks)
{
    using ReviewMarks::Mark;
    std::array<quint32, BankLimits::kMaxAnswers> colours;
    for (std::size_t option = 0; option < marks.size(); ++option) {
        switch (marks.at(option)) {
        case Mark::None:
            colours.at(option) = kWindowBlue;
            break;
        case Mark::Right:
            colours.at(option) = kGreen;
            break;
        case Mark::Wrong:
            colours.at(option) = kRed;
            break;
        }
    }
    return colours;
}

quint32 stripColour(Verdict verdict)
{
    // Wrong and Unanswered alike give red.
    return verdict == Verdict::Right ? kGreen : kRed;
}

} // namespace MarkColours

} // namespace Velt
