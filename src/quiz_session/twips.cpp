// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/twips.h"

#include <cmath>

namespace Velt {

TwipsScale::TwipsScale(double fit)
    : m_fit(fit)
{
}

double TwipsScale::toPixels(double twips) const
{
    // For example, 1440 twips (one inch) at fit 1 gives 96 pixels, and at fit 0.5 gives 48.
    return twips * m_fit / kTwipsPerPixel;
}

QRect TwipsScale::rect(double left, double top, double width, double height) const
{
    const int x = static_cast<int>(std::lround(toPixels(left)));
    const int y = static_cast<int>(std::lround(toPixels(top)));
    const int right = static_cast<int>(std::lround(toPixels(left + width)));
    const int bottom = static_cast<int>(std::lround(toPixels(top + height)));
    // The width and height are taken between the rounded edges, so they can be a pixel off the
    // rounded size. A box that ends where the next one starts still shares that pixel edge.
    return QRect(x, y, right - x, bottom - y);
}

QRect TwipsScale::rect(const Layout::Twips &place) const
{
    return rect(place.left, place.top, place.width, place.height);
}

} // namespace Velt
