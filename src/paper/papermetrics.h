// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMarginsF>
#include <QPageLayout>

class QPaintDevice;

namespace Velt {

// Paper is measured in millimetres; what the window shows is measured in its
// pixels at the designed size, 15 twips each (quiz_session/twips.h), so 96 to
// the inch. A figure on paper takes the size it has on the screen.
namespace PaperMetrics {
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kWindowPixelsPerInch = 96.0;

// The one conversion of the window's measures into paper's.
double millimetresOfWindowPixels(double pixels);

// A4 upright. The left margin is wider, for a binder's holes or a staple.
QPageLayout pageLayout();
} // namespace PaperMetrics

// Millimetres and the window's pixels in a paint device's own units, which
// a PDF writer and a printer each choose by their resolution.
class PaperScale
{
public:
    explicit PaperScale(const QPaintDevice &device);

    double fromMillimetres(double millimetres) const { return millimetres * m_unitsPerMillimetre; }
    double fromWindowPixels(double pixels) const;

private:
    double m_unitsPerMillimetre;
};

} // namespace Velt
