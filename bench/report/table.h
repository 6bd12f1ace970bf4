// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Velt {

// A figure measured for the floor program and for VELT.
struct Pair
{
    double floor = 0;
    double velt = 0;
};

struct ActionFigures
{
    QString name;
    std::optional<double> nanoseconds;
    std::optional<double> instructions;
};

struct BenchFigures
{
    int runs = 0;
    Pair firstPaintMs;
    Pair peakResidentMiB;
    // Without valgrind there are no instruction counts.
    std::optional<Pair> instructions;
    int profiledStarts = 0;
    QList<ActionFigures> actions;
};

// The table `make bench` prints, in Markdown, with each figure's target and
// whether it holds.
QString benchTable(const BenchFigures &figures);

} // namespace Velt
