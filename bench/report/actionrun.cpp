// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionrun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Thirty minutes, 1,800,000 ms, for the whole bench process to finish.
constexpr int kPatienceMs = 30 * 60'000;

// Converts Google Benchmark's time_unit strings; any other unit, nanoseconds included, is returned
// unchanged. For example 12.5 "us" gives 12,500.
double toNanoseconds(double time, const QString &unit)
{
    if (unit == u"us")
        return time * 1e3;
    if (unit == u"ms")
        return time * 1e6;
    if (unit == u"s")
        return time * 1e9;
    return time;
}

} // namespace

QList<ActionTime> timeActions(const QString &actionBench, const QStringList &benchmarkOptions, QString &error)
{
    QProcess bench;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    bench.setProcessEnvironment(environment);
    // The bench's standard error is thrown away; only its JSON on standard output is read.
    bench.setStandardErrorFile(QProcess::nullDevice());
    bench.start(actionBench,
        QStringList { u"--benchmark_format=json"_s, u"--benchmark_repetitions=3"_s,
            u"--benchmark_report_aggregates_only=true"_s }
            + benchmarkOptions);
    // A timeout, a crash or a nonzero exit all give an empty list; kill ends a bench still running
    // after the wait.
    if (!bench.waitForFinished(kPatienceMs) || bench.exitStatus() != QProcess::NormalExit
        || bench.exitCode() != 0) {
        bench.kill();
        error = u"%1 failed"_s.arg(actionBench);
        return {};
    }
    QList<ActionTime> medians;
    const QJsonArray runs = QJsonDocument::fromJson(bench.readAllStandardOutput())[u"benchmarks"].toArray();
    for (const auto &run : runs) {
        // With aggregates only, each action reports summary rows; only its median is kept.
        if (run[u"aggregate_name"].toString() != u"median")
            continue;
        // "Evaluate …/iterations:20": the name ends where the library's
        // additions begin.
        const QString name = run[u"run_name"].toString().section(u'/', 0, 0);
        medians.append({ name, toNanoseconds(run[u"real_time"].toDouble(), run[u"time_unit"].toString()) });
    }
    // Output that is not JSON, or holds no median row, leaves the list empty.
    if (medians.isEmpty())
        error = u"%1 reported no time"_s.arg(actionBench);
    return medians;
}

} // namespace Velt
