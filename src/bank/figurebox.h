// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// The window's figure box in pixels. A figure is shown from its top left
// corner, so whatever it draws beyond these is never seen.
namespace FigureBox {
inline constexpr int kWidth = 225;
inline constexpr int kHeight = 137;
} // namespace FigureBox

} // namespace Velt
