// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// The design's name of each control of the window, by the member that holds
// it (m_titleLabel holds DesignName::titleLabel, and so on). Every control
// carries its design name as its objectName, so that a reader with the
// design can still find it. "%1" stands for the index in an array.
// clang-format off
namespace DesignName {
inline constexpr const char window[]              = "VELT_Prazno";
inline constexpr const char titleLabel[]          = "Label1(0)";
inline constexpr const char forwardButton[]       = "Command1(0)";
inline constexpr const char backButton[]          = "Command1(1)";
inline constexpr const char evaluateButton[]      = "Command2(0)";
inline constexpr const char reviewForwardButton[] = "Command2(1)";
inline constexpr const char reviewBackButton[]    = "Command2(2)";
inline constexpr const char questionBox[]         = "Text2(0)";
inline constexpr const char answerBoxes[]         = "Text2(%1)";   // boxes 0 to 4 are Text2(1) to Text2(5)
inline constexpr const char phraseBox[]           = "Text2(6)";
inline constexpr const char optionFrame[]         = "Frame1";
inline constexpr const char optionButtons[]       = "Option1(%1)";
inline constexpr const char chosenAnswerLabel[]   = "Label1(4)";
inline constexpr const char indicatorStrip[]      = "Picture1";
inline constexpr const char positionBar[]         = "Shape1(%1)";  // 0 the done part, 1 the rest
inline constexpr const char answeredBar[]         = "Shape2(%1)";  // 0 the done part, 1 the rest
inline constexpr const char answeredCountLabel[]  = "Label1(2)";
inline constexpr const char guessVerdictLabel[]   = "Label1(3)";
inline constexpr const char resultLabel[]         = "Label1(1)";
inline constexpr const char figureBox[]           = "Picture2";
inline constexpr const char infoBox[]             = "Text1(0)";
inline constexpr const char spareNoteBox[]        = "Text1(1)";
inline constexpr const char exitAction[]          = "izhod(0)";
inline constexpr const char authorAction[]        = "autor";
} // namespace DesignName
// clang-format on

} // namespace Velt
