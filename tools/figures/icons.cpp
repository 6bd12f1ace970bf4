// SPDX-License-Identifier: GPL-3.0-or-later
#include "icons.h"

#include <QBuffer>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSvgGenerator>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The drawing is laid out on a 32-unit grid, onto which the painter is
// already scaled; `pixelsPerUnit` keeps the strokes at least 1.5 real pixels
// wide, so that the small sizes do not fade.
void paintIcon(QPainter &painter, double pixelsPerUnit)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double outline = std::max(2.2, 1.5 / pixelsPerUnit);
    const double mark = std::max(2.4, 1.6 / pixelsPerUnit);

    const QPointF a(2.5, 28.5);
    const QPointF b(29.5, 28.5);
    const QPointF c(19.0, 3.5);
    painter.setPen(QPen(QColor(0x0b, 0x3d, 0x91), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xff, 0xf1, 0xb8));
    painter.drawPolygon(QPolygonF({ a, b, c }));

    // The arc of the angle at A, from side AB round to side AC.
    const double radius = 12.0;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(a.x() - radius, a.y() - radius, 2 * radius, 2 * radius), 0.0);
    arc.arcTo(QRectF(a.x() - radius, a.y() - radius, 2 * radius, 2 * radius), 0.0, QLineF(a, c).angle());
    painter.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), mark, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
}

// The editor's icon: the program's, with a pencil laid across it from the
// top right down to its tip beside the arc.
void paintEditorIcon(QPainter &painter, double pixelsPerUnit)
{
    paintIcon(painter, pixelsPerUnit);
    const double outline = std::max(1.2, 1.0 / pixelsPerUnit);
    const QPen pen(QColor(0x0b, 0x3d, 0x91), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.save();
    // Along the pencil, its tip at the origin.
    painter.translate(11.0, 21.0);
    painter.rotate(-45.0);
    painter.setPen(pen);
    painter.setBrush(QColor(0xf9, 0xa8, 0x25));
    painter.drawRect(QRectF(5.0, -2.75, 16.5, 5.5));
    painter.setBrush(QColor(0xf4, 0x8f, 0xb1));
    painter.drawRect(QRectF(21.5, -2.75, 3.0, 5.5));
    painter.setBrush(QColor(0xff, 0xe0, 0xb2));
    painter.drawPolygon(QPolygonF({ QPointF(5.0, -2.75), QPointF(0.0, 0.0), QPointF(5.0, 2.75) }));
    painter.restore();
}

constexpr int kGridUnits = 32;

using Painting = void (*)(QPainter &, double);

QImage drawn(Painting paint, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const double scale = double(pixels) / kGridUnits;
    painter.scale(scale, scale);
    paint(painter, scale);
    painter.end();
    return image;
}

QByteArray drawnSvg(Painting paint, const QString &title, const QString &description)
{
    // Drawn as for 256 pixels, the largest size: the strokes are those of
    // every size from 32 pixels up.
    constexpr int pixels = 256;
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(title);
    svg.setDescription(description);
    svg.setSize(QSize(pixels, pixels));
    svg.setViewBox(QRectF(0, 0, kGridUnits, kGridUnits));
    QPainter painter(&svg);
    paint(painter, double(pixels) / kGridUnits);
    painter.end();
    return buffer.data();
}

} // namespace

QImage drawIcon(int pixels)
{
    return drawn(paintIcon, pixels);
}

QByteArray drawIconSvg()
{
    return drawnSvg(paintIcon, u"VELT"_s, u"A triangle with the arc of one of its angles"_s);
}

QImage drawEditorIcon(int pixels)
{
    return drawn(paintEditorIcon, pixels);
}

QByteArray drawEditorIconSvg()
{
    return drawnSvg(
        paintEditorIcon, u"VELT editor"_s, u"A triangle with the arc of one of its angles, and a pencil"_s);
}

} // namespace Velt
