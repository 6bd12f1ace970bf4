// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/pagination.h"

namespace Velt {

std::vector<BlockPlace> paginate(const std::vector<double> &heights, double pageHeight, double gap)
{
    std::vector<BlockPlace> places;
    int page = 0;
    // Where the page's last block ends; none on an empty page, whose first
    // block stands at its top without a gap.
    double bottom = -1;
    for (const double height : heights) {
        const double scale = height > pageHeight ? pageHeight / height : 1.0;
        double top = bottom < 0 ? 0 : bottom + gap;
        if (bottom >= 0 && top + height * scale > pageHeight) {
            ++page;
            top = 0;
        }
        places.push_back(BlockPlace { page, top, scale });
        bottom = top + height * scale;
    }
    return places;
}

} // namespace Velt
