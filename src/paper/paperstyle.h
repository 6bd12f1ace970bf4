// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QPaintDevice;

namespace Velt {

// The sizes one paper is drawn in, in the units of the device it is drawn
// on, whose width is that of the page inside its margins.
struct PaperStyle
{
    QFont body;
    QFont heading;
    QFont foot;
    double width = 0;
    // Between the blocks of the paper, and between the parts of a block.
    double gap = 0;
    double smallGap = 0;
    // Where a position's text begins, right of its number.
    double indent = 0;
    // The device's units to a pixel of a figure.
    double figureScale = 0;
    double boxSide = 0;
};

// The window's text size, and its figures at their size on the screen; in
// large print the text kLargePrintFactor times as large and the figure box
// as wide as the page beside a position's number.
PaperStyle paperStyle(const QPaintDevice &device, bool largePrint);

} // namespace Velt
