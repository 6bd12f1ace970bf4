// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz_session/layout.h"

#include <QRect>

namespace Velt {

// The layout is designed in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
inline constexpr double kTwipsPerPixel = 15.0;

// Turns the design's twips into the window's pixels. At the designed size a
// pixel is 15 twips; on a screen too small for that size every place is
// multiplied by one factor, the fit, so the window keeps its proportions.
class TwipsScale
{
public:
    static constexpr double kDesignedSize = 1.0;

    explicit TwipsScale(double fit = kDesignedSize);

    double fit() const { return m_fit; }
    double toPixels(double twips) const;
    // Rounds the edges rather than the sizes, so that controls that touch in
    // twips still touch in pixels.
    QRect rect(double left, double top, double width, double height) const;
    QRect rect(const Layout::Twips &place) const;

private:
    double m_fit;
};

} // namespace Velt
