// SPDX-License-Identifier: GPL-3.0-or-later
#include "table.h"

#include "actionnames.h"
#include "exchangecases.h"

#include <QStringList>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

constexpr double kFirstPaintTarget = 1.20;
constexpr double kMemoryTarget = 1.05;
constexpr double kInstructionTarget = 1.30;
// Of VELT's instructions counted for its start: decoding a figure on its
// first show must not bring back the start's cost piecemeal. The other
// actions have no target; their share is shown for comparison.
constexpr double kFirstFigureShareTarget = 0.05;
// The editor opens a folder in at most twice the checker's time, and a
// letter typed shows within a frame of a 60 Hz screen.
constexpr double kOpeningTarget = 2.0;
constexpr double kTypingTargetMs = 16.0;
// A course's questions from Moodle are listed to choose from within a
// second, and a test's papers with keys and solutions written within three.
constexpr struct
{
    const char *prefix;
    double seconds;
} kExchangeTargets[] = {
    { ExchangeCase::kImport, 1.0 },
    { ExchangeCase::kPaper, 3.0 },
};

QString row(const QStringList &cells)
{
    return u"| "_s + cells.join(u" | "_s) + u" |\n"_s;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString met(bool holds)
{
    return holds ? u"yes"_s : u"no"_s;
}

QString ratioRow(const QString &measure, const Pair &pair, const QString &unit, double scale, double target)
{
    const double ratio = pair.velt / pair.floor;
    return row({ measure, fixed(pair.floor / scale, 1) + unit, fixed(pair.velt / scale, 1) + unit,
        fixed(ratio, 2), u"≤ "_s + fixed(target, 2), met(ratio <= target) });
}

QString duration(double nanoseconds)
{
    if (nanoseconds >= 1e6)
        return fixed(nanoseconds / 1e6, 2) + u" ms"_s;
    return fixed(nanoseconds / 1e3, 1) + u" µs"_s;
}

QString actionRow(const ActionFigures &action, const std::optional<Pair> &startInstructions)
{
    QStringList cost;
    if (action.nanoseconds)
        cost << duration(*action.nanoseconds);
    if (action.instructions)
        cost << fixed(*action.instructions / 1e6, 2) + u" M instr."_s;
    const bool targeted = action.name == QLatin1String(kFirstFigureForward);
    QString share = u"—"_s;
    QString holds = u"—"_s;
    if (action.instructions && startInstructions) {
        const double part = *action.instructions / startInstructions->velt;
        share = fixed(part * 100, 2) + u" % of start"_s;
        if (targeted)
            holds = met(part < kFirstFigureShareTarget);
    }
    const QString target = targeted ? u"< "_s + fixed(kFirstFigureShareTarget * 100, 0) + u" %"_s : u"—"_s;
    return row({ u"Action: "_s + action.name, u"—"_s, cost.join(u", "_s), share, target, holds });
}

// The checker stands in the floor's column, the editor in VELT's.
QString editorRows(const EditorFigures &editor)
{
    const Pair opening { editor.checkerNanoseconds, editor.openingNanoseconds };
    const double typingMs = editor.typingNanoseconds / 1e6;
    return ratioRow(u"Editor opens %1 (floor: the checker)"_s.arg(editor.folder), opening, u" ms"_s, 1e6,
               kOpeningTarget)
        + row(
            { u"Editor: a letter typed, %1"_s.arg(editor.folder), u"—"_s, duration(editor.typingNanoseconds),
                u"—"_s, u"≤ "_s + fixed(kTypingTargetMs, 0) + u" ms"_s, met(typingMs <= kTypingTargetMs) });
}

QString exchangeRow(const ActionTime &time)
{
    for (const auto &[prefix, seconds] : kExchangeTargets) {
        if (time.name.startsWith(QLatin1String(prefix)))
            return row({ time.name, u"—"_s, duration(time.nanoseconds), u"—"_s,
                u"≤ "_s + fixed(seconds, 0) + u" s"_s, met(time.nanoseconds <= seconds * 1e9) });
    }
    return row({ time.name, u"—"_s, duration(time.nanoseconds), u"—"_s, u"—"_s, u"—"_s });
}

} // namespace

QString benchTable(const BenchFigures &figures)
{
    QString table = row({ u"Measure"_s, u"Floor"_s, u"VELT"_s, u"VELT ÷ floor"_s, u"Target"_s, u"Met"_s });
    table += u"|---|--:|--:|--:|--:|---|\n"_s;
    table += ratioRow(u"First paint under Xvfb, median of %1"_s.arg(figures.runs), figures.firstPaintMs,
        u" ms"_s, 1, kFirstPaintTarget);
    table
        += ratioRow(u"Peak resident memory, median"_s, figures.peakResidentMiB, u" MiB"_s, 1, kMemoryTarget);
    if (figures.instructions)
        table += ratioRow(
            u"Instructions, first %1 s from start (idle included), median of %2"_s.arg(figures.windowSeconds)
                .arg(figures.profiledStarts),
            *figures.instructions, u" M"_s, 1e6, kInstructionTarget);
    else
        table += row({ u"Instructions, first seconds from start"_s, u"—"_s, u"—"_s, u"not counted"_s,
            u"≤ "_s + fixed(kInstructionTarget, 2), u"—"_s });
    for (const ActionFigures &action : figures.actions)
        table += actionRow(action, figures.instructions);
    for (const EditorFigures &editor : figures.editor)
        table += editorRows(editor);
    for (const ActionTime &time : figures.exchange)
        table += exchangeRow(time);
    return table;
}

} // namespace Velt
