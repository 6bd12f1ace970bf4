// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/banklimits.h"

#include <array>

namespace Velt {

// Where the controls of the quiz window stand, in twips from the top left
// corner of the client area (the option buttons from that of their frame).
namespace Layout {

struct Twips
{
    int left;
    int top;
    int width;
    int height;

    bool operator==(const Twips &) const = default;
};

// The answer boxes and, in their frame below them, the options: where they
// stand depends on how many answers the question shown has.
struct AnswerRow
{
    std::array<Twips, BankLimits::kMaxAnswers> boxes;
    std::array<Twips, BankLimits::kMaxAnswers> options;

    bool operator==(const AnswerRow &) const = default;
};

inline constexpr int kClientWidth = 10905;
inline constexpr int kClientHeight = 6945;

inline constexpr Twips kTitle { 3000, 0, 5655, 375 };
inline constexpr Twips kForward { 240, 120, 1575, 285 };
inline constexpr Twips kBack { 9000, 120, 1575, 285 };
inline constexpr Twips kReviewForward { 360, 120, 1575, 285 };
inline constexpr Twips kReviewBack { 9120, 120, 1575, 285 };
inline constexpr Twips kQuestionBox { 120, 480, 10635, 765 };
inline constexpr Twips kOptionFrame { 120, 2400, 10695, 495 };
// As designed: four boxes, and a fifth at the right edge 540 twips wide,
// whose option is too narrow for its caption. A question of two to four
// answers is shown so, the fifth box and option hidden.
inline constexpr AnswerRow kDesignedAnswerRow {
    .boxes = { { { 120, 1320, 2500, 1005 }, { 2640, 1320, 2500, 1005 }, { 5160, 1320, 2500, 1005 },
        { 7680, 1320, 2500, 1005 }, { 10320, 1320, 540, 1005 } } },
    .options = { { { 360, 120, 1800, 285 }, { 2760, 120, 1800, 285 }, { 5280, 120, 1800, 285 },
        { 7800, 120, 1800, 285 }, { 9960, 120, 600, 285 } } },
};
// A question of five answers would show its fifth in that sliver and cut
// its caption to «От». Its five boxes stand side by side in equal widths
// over the span the four cover, the question box's, with the designed gap
// of 20 twips between them: 5 × 2111 + 4 × 20 = 10635. Each option stands
// under its box, 240 twips in from the box's left edge as options B to D
// are, and is as wide as the designed options, which hold their captions.
inline constexpr AnswerRow kFiveAnswerRow {
    .boxes = { { { 120, 1320, 2111, 1005 }, { 2251, 1320, 2111, 1005 }, { 4382, 1320, 2111, 1005 },
        { 6513, 1320, 2111, 1005 }, { 8644, 1320, 2111, 1005 } } },
    .options = { { { 240, 120, 1800, 285 }, { 2371, 120, 1800, 285 }, { 4502, 120, 1800, 285 },
        { 6633, 120, 1800, 285 }, { 8764, 120, 1800, 285 } } },
};

// The row a question of `answers` answers is shown in.
constexpr const AnswerRow &answerRow(int answers)
{
    return answers == BankLimits::kMaxAnswers ? kFiveAnswerRow : kDesignedAnswerRow;
}

inline constexpr Twips kChosenAnswerLabel { 240, 2880, 2055, 315 };
inline constexpr Twips kIndicatorStrip { 2400, 2880, 6135, 200 };
inline constexpr Twips kPhraseBox { 120, 3120, 10635, 525 };
inline constexpr Twips kPositionBar[2] = { { 120, 3700, 135, 255 }, { 240, 3700, 9855, 255 } };
inline constexpr Twips kAnsweredBar[2] = { { 120, 4000, 135, 255 }, { 240, 4000, 9855, 255 } };
inline constexpr Twips kEvaluate { 120, 4400, 1575, 285 };
inline constexpr Twips kAnsweredCountLabel { 1800, 4395, 3015, 285 };
inline constexpr Twips kGuessVerdictLabel { 4920, 4395, 1815, 285 };
inline constexpr Twips kResultLabel { 7560, 4395, 3135, 285 };
inline constexpr Twips kFigureBox { 120, 4800, 3375, 2055 };
inline constexpr Twips kInfoBox { 3600, 4800, 7215, 2055 };
inline constexpr Twips kSpareNoteBox { 4200, 6360, 6735, 1815 };

} // namespace Layout

} // namespace Velt
