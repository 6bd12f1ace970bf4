// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// What a teacher asks of a test on paper.
struct PaperOptions
{
    // How many variants, each a run drawn of its own; a number outside
    // kMinVariants to kMaxVariants is taken as the nearest within.
    int variants = 1;
    // For a pupil with low vision: the pupil's text kLargePrintFactor times
    // as large and the figures as wide as the page.
    bool largePrint = false;
    // After the papers, for the teacher: the key of each variant.
    bool answerKeys = true;
    // And each question's worked solution, once, in the bank's order.
    bool solutions = true;
};

namespace PaperLimits {
inline constexpr int kMinVariants = 1;
// A class sits in rows of two to four pupils at most who could look at each
// other's paper.
inline constexpr int kMaxVariants = 4;
inline constexpr double kLargePrintFactor = 1.6;
} // namespace PaperLimits

} // namespace Velt
