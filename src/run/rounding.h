// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// Nearest integer, an exact half going to the even neighbour (2.5 gives 2,
// 7.5 gives 8), as the order draws need.
long long roundHalfEven(double value);

} // namespace Velt
