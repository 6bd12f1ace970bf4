// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace Velt {

// Where a block of paper stands: on which page (from 0), how far down, and
// at what size.
struct BlockPlace
{
    int page = 0;
    double top = 0;
    // Below 1 for a block taller than a page, which is drawn smaller rather
    // than cut.
    double scale = 1.0;

    bool operator==(const BlockPlace &) const = default;
};

// Stands blocks of these heights one below the other, `gap` apart, on
// pages `pageHeight` tall. A block goes whole onto the page it starts on:
// one that does not fit in what is left begins the next page, and one
// taller than a page is scaled down to fill a page of its own.
std::vector<BlockPlace> paginate(const std::vector<double> &heights, double pageHeight, double gap);

} // namespace Velt
