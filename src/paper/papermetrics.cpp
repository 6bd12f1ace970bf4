// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/papermetrics.h"

#include <QPageSize>
#include <QPaintDevice>

namespace Velt {

namespace PaperMetrics {

double millimetresOfWindowPixels(double pixels)
{
    // 96 pixels make one inch, so 25.4 mm; 48 pixels make 12.7 mm.
    return pixels / kWindowPixelsPerInch * kMillimetresPerInch;
}

QPageLayout pageLayout()
{
    // Left, top, right, bottom: 20 mm at the left and 15 mm elsewhere.
    const QMarginsF margins(20.0, 15.0, 15.0, 15.0);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

} // namespace PaperMetrics

// A device at 1200 dots per inch gives 1200 / 25.4, about 47.24 units to the millimetre.
PaperScale::PaperScale(const QPaintDevice &device)
    : m_unitsPerMillimetre(device.logicalDpiY() / PaperMetrics::kMillimetresPerInch)
{
}

double PaperScale::fromWindowPixels(double pixels) const
{
    return fromMillimetres(PaperMetrics::millimetresOfWindowPixels(pixels));
}

} // namespace Velt
