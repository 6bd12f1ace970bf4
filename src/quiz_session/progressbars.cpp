// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/progressbars.h"

#include "quiz_session/layout.h"

namespace Velt {

namespace ProgressBars {

namespace {
// The done part is never narrower than this.
constexpr double kMinDoneWidth = 50;
constexpr double kBarEndInset = 50;

// The bars start under the left edge of the Forward button.
double barLeft()
{
    return Layout::kForward.left;
}

// The bar end, and the scale of the done parts: 50 twips short of the right
// edge of the Back button.
double barEnd()
{
    return Layout::kBack.width + Layout::kBack.left - kBarEndInset;
}

} // namespace

Geometry geometry(int count, int n)
{
    Geometry bar {};
    bar.doneLeft = barLeft();
    bar.doneWidth = n > 0 ? count * barEnd() / n + kMinDoneWidth : kMinDoneWidth;
    bar.restLeft = bar.doneLeft + bar.doneWidth;
    bar.restWidth = barEnd() - bar.restLeft;
    return bar;
}

Geometry positionBar(int position, int n)
{
    return geometry(position, n);
}

Geometry answeredBar(int answered, int n)
{
    return geometry(answered >= 1 ? answered - 1 : answered, n);
}

} // namespace ProgressBars

} // namespace Velt
