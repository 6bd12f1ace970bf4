// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz_session/layout.h"
#include "quiz_session/twips.h"

#include <QString>
#include <QWidget>

namespace Velt {

// An ellipse filling its rectangle, in a solid colour with a thin outline.
// Its left edge and width are kept in twips, fractions included, and only
// brought to pixels when painted.
class EllipseShape : public QWidget
{
    Q_OBJECT

public:
    EllipseShape(const Layout::Twips &place, quint32 fillBgr, QWidget *parent = nullptr);

    void setLeftTwips(double twips);
    void setWidthTwips(double twips);
    void setScale(const TwipsScale &scale);
    // What a screen reader reads of the bar whose done part this shape is;
    // nothing for a shape that only draws.
    QString spokenText() const { return m_spokenText; }
    void setSpokenText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void reposition();

    double m_left;
    double m_top;
    double m_width;
    double m_height;
    TwipsScale m_scale;
    QColor m_fill;
    QString m_spokenText;
};

} // namespace Velt
