#pragma once

#include <QProxyStyle>

// The look of every window of the program: Fusion, with push-button faces
// painted flat in their back colour as the design draws them, rather than in
// Fusion's lightened gradient.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};
