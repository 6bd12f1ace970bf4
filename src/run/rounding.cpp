// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/rounding.h"

#include <cmath>

namespace Velt {

long long roundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    auto result = static_cast<long long>(below);
    // Only an exact half on an odd floor goes up, and flooring first keeps negatives right: -2.5
    // floors to -3, which is odd, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

} // namespace Velt
