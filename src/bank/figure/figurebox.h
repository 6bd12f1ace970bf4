// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace Velt {

// The window's figure box in pixels. A figure is shown from its top left
// corner, so whatever it draws beyond these is never seen.
namespace FigureBox {
inline constexpr int kWidth = 225;
inline constexpr int kHeight = 137;
} // namespace FigureBox

// The figure box is 225 × 137 px; these limits leave room for a teacher's
// drawing while keeping the program and its build small.
namespace FigureLimits {
constexpr qint64 kMaxBytes = qint64 { 1024 } * 1024;
constexpr int kMaxSide = 2000;
// Decoding goes over the whole picture once per scan, however few bytes the
// scan takes. A progressive JPEG as the usual programs write it has about 10
// scans (18 for a CMYK one), a plain one 1 to 4; the limit leaves room for an
// encoder that splits its scans finer.
constexpr int kMaxScans = 40;
} // namespace FigureLimits

} // namespace Velt
