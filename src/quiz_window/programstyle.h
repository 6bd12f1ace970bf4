// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace Velt {

// The look of every window of the program: Fusion, with push-button faces
// painted flat in their back colour as the design draws them, rather than in
// Fusion's lightened gradient. For a pupil who works by keys it adds a focus
// frame that stands out on every colour of the window, and a highlight on
// the menu bar item that Enter would choose.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
        QStyleHintReturn *returnData = nullptr) const override;

private:
    static void drawButtonFace(const QStyleOption *option, QPainter *painter);
    static void drawFocusFrame(const QStyleOption *option, QPainter *painter);
};

} // namespace Velt
