// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/paperstyle.h"

#include "bank/banklimits.h"
#include "bank/figure/figurebox.h"
#include "paper/paperfont.h"
#include "paper/papermetrics.h"
#include "paper/paperoptions.h"
#include "paper/papertexts.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace Velt {

namespace {

// The window's font is 12 points; the title stands out by size alone, as
// the carried face has no bold.
constexpr double kBodyPoints = 12.0;
constexpr double kHeadingPoints = 16.0;
constexpr double kFootPoints = 9.0;

} // namespace

PaperStyle paperStyle(const QPaintDevice &device, bool largePrint)
{
    const PaperScale scale(device);
    const double factor = largePrint ? PaperLimits::kLargePrintFactor : 1.0;
    PaperStyle style;
    style.body = paperFont(kBodyPoints * factor);
    style.heading = paperFont(kHeadingPoints * factor);
    style.foot = paperFont(kFootPoints);
    style.width = device.width();
    style.gap = scale.fromMillimetres(7.0 * factor);
    style.smallGap = scale.fromMillimetres(2.0 * factor);
    style.boxSide = scale.fromMillimetres(4.5 * factor);
    // Room for the widest number a run can have.
    const QFontMetricsF metrics(style.body, &device);
    style.indent = metrics.horizontalAdvance(PaperTexts::number(BankLimits::kMaxRunQuestions))
        + scale.fromMillimetres(2.0 * factor);
    style.figureScale
        = largePrint ? (style.width - style.indent) / FigureBox::kWidth : scale.fromWindowPixels(1.0);
    return style;
}

} // namespace Velt
