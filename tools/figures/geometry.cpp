// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace Velt {

namespace Geo {

namespace {

// Multiplying degrees by this gives radians, and dividing radians by it gives degrees.
constexpr double kRadian = std::numbers::pi / 180.0;
// Far below what a pupil could measure, far above rounding noise.
constexpr double kTolerance = 1e-6;

} // namespace

QPointF unit(double degrees)
{
    return { std::cos(degrees * kRadian), std::sin(degrees * kRadian) };
}

QPointF along(QPointF from, double degrees, double length)
{
    return from + unit(degrees) * length;
}

double direction(QPointF from, QPointF to)
{
    const double degrees = std::atan2(to.y() - from.y(), to.x() - from.x()) / kRadian;
    // atan2 gives (-180, 180] in degrees, so a negative result such as -90 becomes 270, which
    // keeps every result in [0, 360).
    return degrees < 0 ? degrees + 360.0 : degrees;
}

QPointF meet(QPointF p, double dp, QPointF q, double dq)
{
    const QPointF u = unit(dp);
    const QPointF v = unit(dq);
    const double cross = u.x() * v.y() - u.y() * v.x();
    const QPointF w = q - p;
    // Solves p + t u = q + s v for t by crossing both sides with v, which removes s.
    const double t = (w.x() * v.y() - w.y() * v.x()) / cross;
    return p + u * t;
}

QPointF apex(QPointF a, QPointF b, double angleA, double angleB)
{
    const double base = direction(a, b);
    // The ray from A turns left of AB by angleA, and the ray from B turns right of BA by angleB,
    // so they meet on the left; A (0,0), B (1,0) and 45, 45 give rays at 45 and 135 that meet at
    // (0.5, 0.5).
    return meet(a, base + angleA, b, base + 180.0 - angleB);
}

QPointF between(QPointF p, QPointF q, double t)
{
    return p + (q - p) * t;
}

double distance(QPointF p, QPointF q)
{
    return std::hypot(q.x() - p.x(), q.y() - p.y());
}

double turn(double from, double to)
{
    // fmod keeps the sign of to - from, so sweep lies in (-360, 360); turn(350, 10) gives -340,
    // then 20.
    double sweep = std::fmod(to - from, 360.0);
    if (sweep > 180.0)
        sweep -= 360.0;
    if (sweep <= -180.0)
        sweep += 360.0;
    return sweep;
}

double bisector(QPointF v, QPointF p, QPointF q)
{
    const double from = direction(v, p);
    // Adding half the short signed turn keeps the result between the arms: arms at 350 and 10 give
    // 360, not 180; the result may leave [0, 360).
    return from + turn(from, direction(v, q)) / 2.0;
}

double outward(QPointF v, QPointF p, QPointF q)
{
    return bisector(v, p, q) + 180.0;
}

QPointF onRayAtDistance(QPointF from, double degrees, QPointF p, double length)
{
    // |from + t u - p| = length, a quadratic in t; the larger root is farther.
    const QPointF u = unit(degrees);
    const QPointF w = from - p;
    const double b = w.x() * u.x() + w.y() * u.y();
    const double c = w.x() * w.x() + w.y() * w.y() - length * length;
    // Taking the larger root picks the farther point; with from equal to p and length 2, b is 0
    // and c is -4, so t is 2.
    return from + u * (-b + std::sqrt(b * b - c));
}

double angleAt(QPointF v, QPointF p, QPointF q)
{
    double degrees = std::fabs(direction(v, p) - direction(v, q));
    if (degrees > 180.0)
        degrees = 360.0 - degrees;
    return degrees;
}

void expectAngle(const QString &what, QPointF v, QPointF p, QPointF q, double degrees)
{
    expectEqual(what, angleAt(v, p, q), degrees);
}

void expectEqual(const QString &what, double actual, double expected)
{
    // The allowed error is absolute up to an expected value of 1 and relative above it, so 60
    // allows 6e-5.
    if (std::fabs(actual - expected) > kTolerance * std::max(1.0, std::fabs(expected))) {
        std::fprintf(stderr, "velt-figures: %s is %.6f, not %.6f\n", qPrintable(what), actual, expected);
        std::exit(1);
    }
}

void expectTrue(const QString &what, bool holds)
{
    if (!holds) {
        std::fprintf(stderr, "velt-figures: %s does not hold\n", qPrintable(what));
        std::exit(1);
    }
}

} // namespace Geo

} // namespace Velt
