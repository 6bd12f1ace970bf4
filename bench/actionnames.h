// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// The action whose cost `make bench` holds to a target, named alike in the
// action bench that measures it and in the table that judges it.
inline constexpr char kFirstFigureForward[] = "Forward onto a figure shown for the first time";

} // namespace Velt
