// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace Velt {

// Colours as the design gives them: 0x00BBGGRR, blue in the high byte and red
// in the low one. The window decodes them in one place (fromBgr).
inline constexpr quint32 kWindowBlue = 0x00FFC0C0;
inline constexpr quint32 kLightOrange = 0x0080C0FF;
inline constexpr quint32 kOrange = 0x000080FF;
inline constexpr quint32 kDarkOrange = 0x000040C0;
inline constexpr quint32 kLightBlue = 0x00FF8080;
inline constexpr quint32 kGreen = 0x0000FF00;
inline constexpr quint32 kRed = 0x000000FF;
inline constexpr quint32 kYellow = 0x0000FFFF;
inline constexpr quint32 kCyan = 0x00FFFF00;

} // namespace Velt
