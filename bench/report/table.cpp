#include "table.h"

#include "actionnames.h"

#include <QStringList>

namespace {

constexpr double kFirstPaintTarget = 1.20;
constexpr double kMemoryTarget = 1.05;
constexpr double kInstructionTarget = 1.30;
// Of VELT's instructions from start to first paint: decoding a figure on its
// first show must not bring back the start's cost piecemeal. The other
// actions have no target; their share is shown for comparison.
constexpr double kFirstFigureShareTarget = 0.05;

QString row(const QStringList &cells)
{
    return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString met(bool holds)
{
    return holds ? QStringLiteral("yes") : QStringLiteral("no");
}

QString ratioRow(const QString &measure, const Pair &pair, const QString &unit, double scale, double target)
{
    const double ratio = pair.velt / pair.floor;
    return row({ measure, fixed(pair.floor / scale, 1) + unit, fixed(pair.velt / scale, 1) + unit,
        fixed(ratio, 2), QStringLiteral("≤ ") + fixed(target, 2), met(ratio <= target) });
}

QString duration(double nanoseconds)
{
    if (nanoseconds >= 1e6)
        return fixed(nanoseconds / 1e6, 2) + QStringLiteral(" ms");
    return fixed(nanoseconds / 1e3, 1) + QStringLiteral(" µs");
}

QString actionRow(const ActionFigures &action, const std::optional<Pair> &startInstructions)
{
    QStringList cost;
    if (action.nanoseconds)
        cost << duration(*action.nanoseconds);
    if (action.instructions)
        cost << fixed(*action.instructions / 1e6, 2) + QStringLiteral(" M instr.");
    const bool targeted = action.name == QLatin1String(kFirstFigureForward);
    QString share = QStringLiteral("—");
    QString holds = QStringLiteral("—");
    if (action.instructions && startInstructions) {
        const double part = *action.instructions / startInstructions->velt;
        share = fixed(part * 100, 2) + QStringLiteral(" % of start");
        if (targeted)
            holds = met(part < kFirstFigureShareTarget);
    }
    const QString target = targeted
        ? QStringLiteral("< ") + fixed(kFirstFigureShareTarget * 100, 0) + QStringLiteral(" %")
        : QStringLiteral("—");
    return row({ QStringLiteral("Action: ") + action.name, QStringLiteral("—"),
        cost.join(QStringLiteral(", ")), share, target, holds });
}

} // namespace

QString benchTable(const BenchFigures &figures)
{
    QString table = row({ QStringLiteral("Measure"), QStringLiteral("Floor"), QStringLiteral("VELT"),
        QStringLiteral("VELT ÷ floor"), QStringLiteral("Target"), QStringLiteral("Met") });
    table += QStringLiteral("|---|--:|--:|--:|--:|---|\n");
    table += ratioRow(QStringLiteral("First paint under Xvfb, median of %1").arg(figures.runs),
        figures.firstPaintMs, QStringLiteral(" ms"), 1, kFirstPaintTarget);
    table += ratioRow(QStringLiteral("Peak resident memory, median"), figures.peakResidentMiB,
        QStringLiteral(" MiB"), 1, kMemoryTarget);
    if (figures.instructions)
        table += ratioRow(
            QStringLiteral("Instructions, start to first paint, median of %1").arg(figures.profiledStarts),
            *figures.instructions, QStringLiteral(" M"), 1e6, kInstructionTarget);
    else
        table += row({ QStringLiteral("Instructions, start to first paint"), QStringLiteral("—"),
            QStringLiteral("—"), QStringLiteral("not counted"),
            QStringLiteral("≤ ") + fixed(kInstructionTarget, 2), QStringLiteral("—") });
    for (const ActionFigures &action : figures.actions)
        table += actionRow(action, figures.instructions);
    return table;
}
