// SPDX-License-Identifier: GPL-3.0-or-later
#include "sketch.h"

#include "geometry.h"

#include "bank/figure/figurebox.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Stroke width in pixels of every straight line; seenArea trims the shown extent by it, and
// equalHalves uses half of it in its clearance.
constexpr double kLineWidth = 1.5;
// Stroke width of the lighter marks: ticks, circles, angle arcs, their cross strokes and
// right-angle corners.
constexpr double kMarkWidth = 1.3;
// Radius of a dot, also recorded as the half width of its ink so labels keep clear of the whole
// disk.
constexpr double kDotRadius = 2.0;
// The white a label keeps to lines, and the wider gap between two labels,
// so that two letters never read as one name.
constexpr double kClearance = 2.0;
// isFree grows a new label's box by this much on every side before testing it against placed
// labels, so two label boxes always end at least this far apart.
constexpr double kLabelGap = 4.0;
constexpr int kLetterPixels = 13;
constexpr int kAngleFontPixels = 12;

// A fixed family at a pixel size gives the same glyph boxes whatever the screen, which the
// pixel-exact placement below relies on.
QFont labelFont(int pixels)
{
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A model direction as a step in pixels (the picture's y axis points down).
QPointF pixelStep(double modelDegrees)
{
    const QPointF u = Geo::unit(modelDegrees);
    return { u.x(), -u.y() };
}

// Negating y turns pixel points back into the model's orientation; the uniform scale and offset of
// fit do not change a direction, so the result compares directly with directions taken on model
// points.
double modelDirection(QPointF fromPixel, QPointF toPixel)
{
    return Geo::direction({ fromPixel.x(), -fromPixel.y() }, { toPixel.x(), -toPixel.y() });
}

// Folds the signed angle from `from` to `degrees`, taken in the sense of the sweep, into [0, 360)
// and accepts it when it is within |sweep|. Example: from 350, sweep 30, degrees 10 gives (10 -
// 350 + 720) mod 360 = 20, inside; from 10, sweep -30, degrees 350 gives (10 - 350 + 720) mod 360
// = 20, also inside. The slack admits a direction lying exactly on an arm.
bool insideWedge(double from, double sweep, double degrees)
{
    constexpr double kSlack = 1e-9;
    double relative = std::fmod((sweep >= 0 ? degrees - from : from - degrees) + 720.0, 360.0);
    return relative <= std::fabs(sweep) + kSlack;
}

// Whether the segment AB reaches into the rectangle (Liang-Barsky).
bool touches(QPointF a, QPointF b, const QRectF &r)
{
    // The segment is A + t(B - A) for t in [0, 1]; each side of the rectangle narrows [t0, t1],
    // and the segment reaches in while the interval stays non-empty, touching an edge included.
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y() };
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        // Parallel to this pair of sides: wholly outside the slab means no contact, otherwise this
        // side sets no bound.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p enters across this side; entering after the segment has already left means
        // no overlap.
        if (p[i] < 0.0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
    }
    return true;
}

double pointToRect(QPointF p, const QRectF &r)
{
    // Zero in an axis where the point lies between the rectangle's edges, so a point inside gives
    // zero.
    const double dx = std::max({ r.left() - p.x(), 0.0, p.x() - r.right() });
    const double dy = std::max({ r.top() - p.y(), 0.0, p.y() - r.bottom() });
    return std::hypot(dx, dy);
}

double pointToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // The projection is clamped to the segment's ends; a zero-length segment, as a dot is
    // recorded, falls back to its single point.
    const double t = length2 == 0.0 ? 0.0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// The true gap between a segment and a rectangle, round at the corners.
double segmentToRect(QPointF a, QPointF b, const QRectF &r)
{
    // When they do not meet, the nearest pair always involves a segment end or a rectangle corner,
    // so checking those four-plus-two cases gives the exact gap.
    if (touches(a, b, r))
        return 0.0;
    double gap = std::min(pointToRect(a, r), pointToRect(b, r));
    for (const QPointF corner : { r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight() })
        gap = std::min(gap, pointToSegment(corner, a, b));
    return gap;
}

// The part of the line through p with direction u that lies in the rectangle.
QLineF clipLine(QPointF p, QPointF u, const QRectF &r)
{
    // The line becomes a segment 2 * kFar pixels long through p, then is cut by the same parameter
    // scheme as touches, keeping only the entry and exit parameters.
    constexpr double kFar = 1e4;
    const QPointF a = p - u * kFar;
    const QPointF b = p + u * kFar;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double pp[4] = { -dx, dx, -dy, dy };
    const double q[4] = { a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y() };
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (pp[i] == 0.0)
            continue;
        const double t = q[i] / pp[i];
        if (pp[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return { a + (b - a) * t0, a + (b - a) * t1 };
}

} // namespace

// The painter stays active on the image from here until finish ends it, so all drawing must happen
// in between.
Sketch::Sketch(const QString &name, QSize size)
    : m_name(name)
    , m_image(size, QImage::Format_RGB32)
    , m_letterFont(labelFont(kLetterPixels))
    , m_angleFont(labelFont(kAngleFontPixels))
{
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
}

// Points must be non-empty, since the first one seeds the bounds. The tighter axis sets the scale
// and the other is centred; y is flipped. Example: 400x300 image, margins of 20, points (0,0) and
// (10,5): width 360, height 260, scale min(36, 52) = 36, left 20, top 20 + (260 - 180)/2 = 60,
// offset (20, 240), so (0,0) lands at (20, 240) and (10,5) at (380, 60).
void Sketch::fit(std::initializer_list<QPointF> points, Margins margins)
{
    double minX = points.begin()->x();
    double maxX = minX;
    double minY = points.begin()->y();
    double maxY = minY;
    for (const QPointF &p : points) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    const double width = m_image.width() - margins.left - margins.right;
    const double height = m_image.height() - margins.top - margins.bottom;
    // The floor keeps the division finite when all points share an x or a y.
    const double spanX = std::max(maxX - minX, 1e-9);
    const double spanY = std::max(maxY - minY, 1e-9);
    m_scale = std::min(width / spanX, height / spanY);
    const double left = margins.left + (width - m_scale * spanX) / 2.0;
    const double top = margins.top + (height - m_scale * spanY) / 2.0;
    m_offset = { left - m_scale * minX, top + m_scale * maxY };
}

QRectF Sketch::seenArea() const
{
    // A line across the figure ends, its round cap included, where the
    // figure box stops showing the picture, not at the picture's edge.
    const auto seen = [](int picture, int box) { return picture > box ? box - kLineWidth : picture; };
    return { 0, 0, seen(m_image.width(), FigureBox::kWidth), seen(m_image.height(), FigureBox::kHeight) };
}

QPointF Sketch::toPixel(QPointF model) const
{
    return { m_offset.x() + m_scale * model.x(), m_offset.y() - m_scale * model.y() };
}

// The ink keeps half the pen width, so isFree measures a label's clearance from the stroke's edge
// rather than its centre line.
void Sketch::stroke(QLineF pixelLine, double width, QColor colour)
{
    m_painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawLine(pixelLine);
    m_ink.push_back({ pixelLine, width / 2.0 });
}

// Each pair of neighbouring points becomes one ink segment; a polyline of n points records n - 1.
void Sketch::strokePolyline(const std::vector<QPointF> &pixels, double width, QColor colour)
{
    m_painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolyline(pixels.data(), static_cast<int>(pixels.size()));
    for (std::size_t i = 1; i < pixels.size(); ++i)
        m_ink.push_back({ QLineF(pixels[i - 1], pixels[i]), width / 2.0 });
}

void Sketch::segment(QPointF p, QPointF q, QColor colour)
{
    stroke(QLineF(toPixel(p), toPixel(q)), kLineWidth, colour);
}

// p and q must map to distinct pixels: u is the unit vector from a to b, and the clipped line
// spans the seen area.
void Sketch::line(QPointF p, QPointF q, QColor colour)
{
    const QPointF a = toPixel(p);
    const QPointF b = toPixel(q);
    const QPointF u = (b - a) / QLineF(a, b).length();
    stroke(clipLine(a, u, seenArea()), kLineWidth, colour);
}

void Sketch::ray(QPointF p, QPointF q, double beyond)
{
    const QPointF a = toPixel(p);
    const QPointF b = toPixel(q);
    const QPointF u = (b - a) / QLineF(a, b).length();
    stroke(QLineF(a, b + u * beyond), kLineWidth, lineColour());
}

// Recorded as a zero-length line whose half width is the radius, so the clearance test treats the
// disk as ink.
void Sketch::dot(QPointF p)
{
    const QPointF c = toPixel(p);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(lineColour());
    m_painter.drawEllipse(c, kDotRadius, kDotRadius);
    m_painter.setBrush(Qt::NoBrush);
    m_ink.push_back({ QLineF(c, c), kDotRadius });
}

// The radius is in pixels; 73 points at 5-degree steps, the last equal to the first, close the
// ring.
void Sketch::circle(QPointF centre, double radius)
{
    const QPointF c = toPixel(centre);
    std::vector<QPointF> pixels;
    for (int degrees = 0; degrees <= 360; degrees += 5)
        pixels.push_back(c + pixelStep(degrees) * radius);
    strokePolyline(pixels, kMarkWidth, lineColour());
}

// Ticks are centred on the pixel midpoint along PQ, kGap apart, each crossing it along the normal
// n. Example: count 3 puts them at -3.5, 0 and 3.5 pixels; count 2 at -1.75 and 1.75.
void Sketch::ticks(QPointF p, QPointF q, int count)
{
    constexpr double kHalfLength = 3.5;
    constexpr double kGap = 3.5;
    const QPointF a = toPixel(p);
    const QPointF b = toPixel(q);
    const QPointF u = (b - a) / QLineF(a, b).length();
    const QPointF n(-u.y(), u.x());
    const QPointF middle = (a + b) / 2.0;
    for (int i = 0; i < count; ++i) {
        const QPointF c = middle + u * ((i - (count - 1) / 2.0) * kGap);
        stroke(QLineF(c - n * kHalfLength, c + n * kHalfLength), kMarkWidth, lineColour());
    }
}

void Sketch::angleArc(QPointF v, QPointF p, QPointF q, double radius, int arcs, int strokes, QColor colour)
{
    arcMarks(v, p, q, radius, arcs, strokes, colour, 0.0);
}

// Both halves are drawn from their outer arm toward M, so both shortened ends face the dividing
// arm.
void Sketch::equalHalves(QPointF v, QPointF p, QPointF m, QPointF q, double radius, int arcs)
{
    // Enough for white to show between each mark and the dividing line.
    constexpr double kShort = kLineWidth / 2 + kMarkWidth / 2 + kClearance;
    arcMarks(v, p, m, radius, arcs, 0, angleColour(), kShort);
    arcMarks(v, q, m, radius, arcs, 0, angleColour(), kShort);
}

// `whole` is the signed turn from VP to VQ and `side` its sign, so arcs follow the angle's own
// sense.
void Sketch::arcMarks(
    QPointF v, QPointF p, QPointF q, double radius, int arcs, int strokes, QColor colour, double shortOfQ)
{
    constexpr double kArcGap = 3.0;
    constexpr double kStrokeOut = 3.0;
    const double from = Geo::direction(v, p);
    const double whole = Geo::turn(from, Geo::direction(v, q));
    const double side = whole < 0 ? -1.0 : 1.0;
    const QPointF c = toPixel(v);
    // The angle, in degrees, that `shortOfQ` pixels span at radius r.
    const auto drawn = [&](double r) { return whole - side * shortOfQ / r * 180.0 / std::numbers::pi; };
    // About one polyline step per 3 degrees, at least 4: a 60-degree angle gets 20 steps, a
    // 9-degree one 4.
    const int steps = std::max(4, static_cast<int>(std::ceil(std::fabs(whole) / 3.0)));
    for (int k = 0; k < arcs; ++k) {
        const double r = radius + k * kArcGap;
        // Outer arcs lose fewer degrees, so every arc stops the same pixel distance before VQ.
        // Example: 3.4 pixels at radius 20 is 3.4 / 20 rad, about 9.7 degrees.
        const double sweep = drawn(r);
        std::vector<QPointF> pixels;
        for (int i = 0; i <= steps; ++i)
            pixels.push_back(c + pixelStep(from + sweep * i / steps) * r);
        strokePolyline(pixels, kMarkWidth, colour);
    }
    // Cross strokes divide the whole angle, not the shortened sweep, evenly: 2 strokes on 90
    // degrees sit at 30 and 60, and each reaches kStrokeOut past the innermost and outermost arcs.
    for (int k = 0; k < strokes; ++k) {
        const double degrees = from + whole * (k + 1) / (strokes + 1);
        const QPointF u = pixelStep(degrees);
        stroke(QLineF(c + u * (radius - kStrokeOut), c + u * (radius + (arcs - 1) * kArcGap + kStrokeOut)),
            kMarkWidth, colour);
    }
}

void Sketch::rightAngle(QPointF v, QPointF p, QPointF q, double size)
{
    const QPointF c = toPixel(v);
    const QPointF u = pixelStep(Geo::direction(v, p)) * size;
    const QPointF w = pixelStep(Geo::direction(v, q)) * size;
    strokePolyline({ c + u, c + u + w, c + w }, kMarkWidth, angleColour());
}

// Affects only the angle labels and notes placed afterwards.
void Sketch::setAngleFontPixels(int pixels)
{
    m_angleFont = labelFont(pixels);
}

// Candidates lie every 15 degrees around the point, up to 180 each way from the preferred
// direction, with gaps of 1.5 to 12 pixels; support is the half extent of the box along u, so the
// gap is measured roughly from the box's edge. Each 15 degrees off costs 1.5: gap 2 at 30 degrees
// scores 5, tying with gap 5 straight on.
void Sketch::pointLabel(const QString &text, QPointF p, double preferred, QColor colour)
{
    const QRectF box = QFontMetricsF(m_letterFont).tightBoundingRect(text);
    const QPointF c = toPixel(p);
    std::vector<Candidate> candidates;
    for (double gap = 1.5; gap <= 12.0; gap += 0.5) {
        for (int k = -12; k <= 12; ++k) {
            const QPointF u = pixelStep(preferred + 15.0 * k);
            const double support = std::fabs(u.x()) * box.width() / 2 + std::fabs(u.y()) * box.height() / 2;
            candidates.push_back({ c + u * (gap + support), gap + 0.1 * std::abs(15 * k) });
        }
    }
    place(text, m_letterFont, std::move(candidates), colour, u"point %1"_s.arg(text));
}

void Sketch::angleLabel(
    const QString &text, QPointF v, QPointF p, QPointF q, double minRadius, double towards, QColor colour)
{
    constexpr double kReach = 90.0;
    const double from = Geo::direction(v, p);
    const double sweep = Geo::turn(from, Geo::direction(v, q));
    const QPointF c = toPixel(v);
    // With each centre placed at a whole pixel plus this offset, place's rounding gives back
    // exactly that pixel as the text origin.
    const QPointF middle = QFontMetricsF(m_angleFont).tightBoundingRect(text).center();
    // Every whole-pixel position within reach: a narrow opening may have
    // room at one pixel and none at its neighbours.
    std::vector<Candidate> candidates;
    const double reach = minRadius + kReach;
    for (double y = std::floor(c.y() - reach); y <= c.y() + reach; y += 1.0) {
        for (double x = std::floor(c.x() - reach); x <= c.x() + reach; x += 1.0) {
            const QPointF centre = QPointF(x, y) + middle;
            const double r = QLineF(c, centre).length();
            if (r < minRadius || r > reach)
                continue;
            const double degrees = modelDirection(c, centre);
            if (!insideWedge(from, sweep, degrees))
                continue;
            // The label's fraction of the way from VP to VQ; each whole fraction away from
            // `towards` costs 30 pixels of distance. Example: r = minRadius + 4 and f 0.6 against
            // 0.5 scores 4 + 3 = 7.
            const double f = std::fabs(Geo::turn(from, degrees)) / std::fabs(sweep);
            candidates.push_back({ centre, (r - minRadius) + 30.0 * std::fabs(f - towards) });
        }
    }
    place(text, m_angleFont, std::move(candidates), colour, u"angle %1"_s.arg(text), c, from, sweep);
}

// Rings every pixel out to 30, 24 directions each, scored by distance, so the given point itself
// is tried first.
void Sketch::note(const QString &text, QPointF pixelCentre)
{
    std::vector<Candidate> candidates;
    for (double d = 0; d <= 30.0; d += 1.0)
        for (int degrees = 0; degrees < 360; degrees += 15)
            candidates.push_back({ pixelCentre + pixelStep(degrees) * d, d });
    place(text, m_angleFont, std::move(candidates), letterColour(), u"note %1"_s.arg(text));
}

// The stable sort keeps generation order among equal scores. Origins are rounded to whole pixels,
// so the box tested is the box drawn.
void Sketch::place(const QString &text, const QFont &font, std::vector<Candidate> candidates, QColor colour,
    const QString &what, QPointF wedgeVertex, double wedgeFrom, double wedgeSweep)
{
    const QRectF tight = QFontMetricsF(font).tightBoundingRect(text);
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const Candidate &a, const Candidate &b) { return a.score < b.score; });
    const auto originFor = [&](QPointF centre) {
        const QPointF o = centre - tight.center();
        return QPointF(std::round(o.x()), std::round(o.y()));
    };
    for (const Candidate &candidate : candidates) {
        const QPointF origin = originFor(candidate.centre);
        const QRectF box = tight.translated(origin);
        // A zero sweep, the default for point labels and notes, skips the wedge test; otherwise
        // all four corners must lie within the angle as seen from its vertex.
        if (wedgeSweep != 0.0) {
            const QPointF corners[4] = { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() };
            const bool inside = std::all_of(std::begin(corners), std::end(corners), [&](QPointF corner) {
                return insideWedge(wedgeFrom, wedgeSweep, modelDirection(wedgeVertex, corner));
            });
            if (!inside)
                continue;
        }
        if (!isFree(box))
            continue;
        m_painter.setFont(font);
        m_painter.setPen(colour);
        m_painter.drawText(origin, text);
        m_labels.push_back(box);
        return;
    }
    // With no free candidate the label is drawn in red at the best-scored place, left out of
    // m_labels, and reported through problems().
    m_problems << u"%1: no free place for the label of %2"_s.arg(m_name, what);
    m_painter.setFont(font);
    m_painter.setPen(Qt::red);
    m_painter.drawText(originFor(candidates.front().centre), text);
}

bool Sketch::isFree(const QRectF &box) const
{
    // Keeps every label one pixel inside the picture.
    if (box.left() < 1.0 || box.top() < 1.0 || box.right() > m_image.width() - 1.0
        || box.bottom() > m_image.height() - 1.0)
        return false;
    for (const Ink &ink : m_ink)
        if (segmentToRect(ink.line.p1(), ink.line.p2(), box) < kClearance + ink.halfWidth)
            return false;
    for (const QRectF &other : m_labels)
        if (box.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap).intersects(other))
            return false;
    return true;
}

// Ends the painter, so no drawing can follow; call it once, after every line and label.
QImage Sketch::finish()
{
    m_painter.end();
    return m_image;
}

} // namespace Velt
