// SPDX-License-Identifier: GPL-3.0-or-later
// What each of a pupil's actions costs on the offscreen quiz window: time
// with Google Benchmark, or, run under callgrind, instructions.
#include "actions.h"

#include "quiz_window/pupilprogram.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

namespace Velt {

namespace {

void measureTime(benchmark::State &state, const PupilAction &action)
{
    ActionRun run;
    for (auto _ : state) {
        state.PauseTiming();
        action.prepare(run);
        state.ResumeTiming();
        action.perform(run);
    }
}

// Callgrind counts only while an action is performed, and writes one profile
// per action, named "<action>/times:<n>" after the action and how often it
// was counted. The first time is not counted: it fills the caches of glyphs
// and styles that every later time finds filled.
constexpr int kCountedTimes = 5;

void countInstructions(const PupilAction &action)
{
    ActionRun run;
    action.prepare(run);
    action.perform(run);
    for (int time = 0; time < kCountedTimes; ++time) {
        action.prepare(run);
        CALLGRIND_TOGGLE_COLLECT;
        action.perform(run);
        CALLGRIND_TOGGLE_COLLECT;
    }
    const QByteArray profileName = QByteArray(action.name) + "/times:" + QByteArray::number(kCountedTimes);
    CALLGRIND_DUMP_STATS_AT(profileName.constData());
}

} // namespace

} // namespace Velt

using namespace Velt;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyProgramStyle();

    if (RUNNING_ON_VALGRIND) {
        for (const PupilAction &action : pupilActions())
            countInstructions(action);
        return 0;
    }
    for (const PupilAction &action : pupilActions()) {
        benchmark::internal::Benchmark *benchmark
            = benchmark::RegisterBenchmark(action.name, measureTime, action);
        benchmark->Unit(benchmark::kMicrosecond);
        if (action.iterations > 0)
            benchmark->Iterations(action.iterations);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
