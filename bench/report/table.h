// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "actionrun.h"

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

// The editor beside the checker on one folder: the checker's reading and
// checking, the editor's model opening it, and a letter typed in it.
struct EditorFigures
{
    QString folder;
    double checkerNanoseconds = 0;
    double openingNanoseconds = 0;
    double typingNanoseconds = 0;
};

struct BenchFigures
{
    int runs = 0;
    Pair firstPaintMs;
    Pair peakResidentMiB;
    // Without valgrind there are no instruction counts.
    std::optional<Pair> instructions;
    int profiledStarts = 0;
    // How long from each program's start its instructions were counted.
    int windowSeconds = 0;
    QList<ActionFigures> actions;
    QList<EditorFigures> editor;
    // The Moodle import and the test on paper, each named by what was timed
    // (exchangecases.h) and held to a time of its own.
    QList<ActionTime> exchange;
};

// The table `make bench` prints, in Markdown, with each figure's target and
// whether it holds.
QString benchTable(const BenchFigures &figures);

} // namespace Velt
