// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/ellipseshape.h"

#include "quiz_session/twips.h"
#include "quiz_window/bgrcolour.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Velt {

EllipseShape::EllipseShape(const Layout::Twips &place, quint32 fillBgr, QWidget *parent)
    : QWidget(parent)
    , m_left(place.left)
    , m_top(place.top)
    , m_width(place.width)
    , m_height(place.height)
    , m_fill(fromBgr(fillBgr))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    reposition();
}

// Drawing an ellipse costs more than everything else a click changes, so a
// bar that stays where it was is not drawn again.
void EllipseShape::setLeftTwips(double twips)
{
    if (twips == m_left)
        return;
    m_left = twips;
    reposition();
}

void EllipseShape::setWidthTwips(double twips)
{
    if (twips == m_width)
        return;
    m_width = twips;
    reposition();
}

void EllipseShape::setScale(const TwipsScale &scale)
{
    if (scale.fit() == m_scale.fit())
        return;
    m_scale = scale;
    reposition();
}

void EllipseShape::reposition()
{
    // The widget covers every pixel the ellipse touches; the ellipse itself
    // is painted at its exact fractional place inside it.
    const double left = m_scale.toPixels(m_left);
    const double right = m_scale.toPixels(m_left + std::max(m_width, 0.0));
    const int x = static_cast<int>(std::floor(left));
    const int end = static_cast<int>(std::ceil(right)) + 1;
    const QRect outer = m_scale.rect(m_left, m_top, m_width, m_height);
    setGeometry(x, outer.y(), std::max(end - x, 1), outer.height());
    update();
}

void EllipseShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.0));
    painter.setBrush(m_fill);
    const double x = m_scale.toPixels(m_left) - pos().x();
    const QRectF ellipse(x + 0.5, 0.5, std::max(m_scale.toPixels(m_width) - 1.0, 0.0), height() - 1.0);
    painter.drawEllipse(ellipse);
}

void EllipseShape::setSpokenText(const QString &text)
{
    if (m_spokenText == text)
        return;
    m_spokenText = text;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace Velt
