// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// The two progress bars under the phrase box. Each is a done part from the
// bar's left end and a rest that runs on to the bar end. All values are
// twips, fractions kept.
namespace ProgressBars {

struct Geometry
{
    double doneLeft;
    double doneWidth;
    double restLeft;
    double restWidth;
};

// Done part count x end / n + 50, the rest from its right edge to the end.
Geometry geometry(int count, int n);

// The position bar grows with the position shown.
Geometry positionBar(int position, int n);

// The answered bar draws one answer less, so that no answer and one answer
// look alike and all n answers match the last position.
Geometry answeredBar(int answered, int n);

} // namespace ProgressBars

} // namespace Velt
