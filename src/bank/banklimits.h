// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// The limits a bank must keep so that a run can be built from it. The window
// has one option per answer, lettered from A, so kMaxAnswers is also the
// number of answer boxes and options everywhere above the bank.
namespace BankLimits {
constexpr int kSettingsRows = 6;
constexpr int kMinAnswers = 2;
constexpr int kMaxAnswers = 5;
constexpr int kMinRunQuestions = 3;
// Figure slots and explanation lists exist for questions 0 to 28 only.
constexpr int kMaxRunQuestions = 29;
// The boxes wrap text at blanks; a longer text or an unbroken run makes the
// window lay out for seconds each time it is shown.
constexpr int kMaxTextLength = 2000;
constexpr int kMaxUnbrokenRun = 200;
// The question box shows two lines of the window's font whole (51 px of 18
// px lines at design size, any smaller window scaled alike) and scrolls the
// rest. A line it wraps shows its cut-off end; a line break beyond those two
// would push what follows out of sight with nothing to tell that the text
// goes on.
constexpr int kMaxQuestionLines = 2;
} // namespace BankLimits

} // namespace Velt
