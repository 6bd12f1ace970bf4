// SPDX-License-Identifier: GPL-3.0-or-later
// `make bench`: VELT's start next to a plain Qt window's, what each of a
// pupil's actions costs, and what the teacher waits for in the editor, in one
// table. Run it on a virtual screen:
//   xvfb-run -a -s "-screen 0 1024x768x24 -noreset" build-bench/bench/velt-bench
//       [--runs N] [--window-seconds S] [--smoke]
// --smoke runs every part once and briefly, to show that the bench still
// works; its figures are not worth reading.
#include "actionrun.h"
#include "callgrind.h"
#include "editorcases.h"
#include "startuprun.h"
#include "table.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

struct Programs
{
    QString floor;
    QString velt;
    QString watcher;
    QString actions;
    QString editor;
    QString exchange;
};

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "velt-bench: %s\n", qPrintable(why));
    std::exit(1);
}

void progress(const QString &what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// VELT is the program of the bench's own build, as a user would start it.
Programs builtPrograms()
{
    const QDir here(QCoreApplication::applicationDirPath());
    Programs programs { here.filePath(u"floor-window"_s), QStringLiteral(VELT_PROGRAM),
        QStringLiteral(VELT_FIRST_PAINT_WATCH), here.filePath(u"velt-action-bench"_s),
        here.filePath(u"velt-editor-bench"_s), here.filePath(u"velt-exchange-bench"_s) };
    for (const QString &program : { programs.floor, programs.velt, programs.watcher, programs.actions,
             programs.editor, programs.exchange }) {
        if (!QFileInfo(program).isExecutable())
            fail(program + u" is missing: build the bench first (make bench)."_s);
    }
    return programs;
}

StartupSample startOnce(const QString &program, const QString &watcher)
{
    QString error;
    const std::optional<StartupSample> sample = measureStartup(program, watcher, error);
    if (!sample)
        fail(error);
    return *sample;
}

// Both programs in turns, so that a busy moment of the machine falls on both.
void measureStarts(const Programs &programs, int runs, BenchFigures &figures)
{
    progress(u"Starting both programs %1 times each, in turns…"_s.arg(runs));
    startOnce(programs.floor, programs.watcher);
    startOnce(programs.velt, programs.watcher);
    std::vector<double> floorPaint, veltPaint, floorMemory, veltMemory;
    for (int run = 0; run < runs; ++run) {
        const StartupSample floor = startOnce(programs.floor, programs.watcher);
        const StartupSample velt = startOnce(programs.velt, programs.watcher);
        floorPaint.push_back(floor.firstPaintMs);
        veltPaint.push_back(velt.firstPaintMs);
        floorMemory.push_back(floor.peakResidentMiB);
        veltMemory.push_back(velt.peakResidentMiB);
    }
    figures.runs = runs;
    figures.firstPaintMs = { median(floorPaint), median(veltPaint) };
    figures.peakResidentMiB = { median(floorMemory), median(veltMemory) };
}

// VELT's first question, and so the text and figure of its first frame,
// depends on the clock, so its count varies a little from start to start.
constexpr int kProfiledStarts = 3;
// As long as a count from outside would run a program under callgrind: long
// enough for a start that valgrind slows some fifty times, and for some of
// the idle time after it.
constexpr std::chrono::seconds kDefaultWindow(30);

// Every instruction of the program's process from its start until the
// window ends it: the start, the first frame and what the program does while
// it waits for its user, as callgrind counts a program that is closed after
// a while.
double instructionsInWindow(const QString &program, std::chrono::seconds window, const QDir &profiles)
{
    std::vector<double> counts;
    for (int start = 1; start <= kProfiledStarts; ++start) {
        QString error;
        const QList<CallgrindProfile> found
            = profileWithCallgrind(program, {}, QProcessEnvironment::systemEnvironment(), profiles,
                u"%1-%2"_s.arg(QFileInfo(program).fileName()).arg(start), error, window);
        if (found.isEmpty())
            fail(error);
        counts.push_back(static_cast<double>(found.last().instructions));
    }
    return median(counts);
}

// The action bench writes one profile per action, "<action>/times:<n>".
QMap<QString, double> instructionsPerAction(const QString &actionBench, const QDir &profiles)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QString error;
    const QList<CallgrindProfile> found = profileWithCallgrind(
        actionBench, { u"--collect-atstart=no"_s }, environment, profiles, u"velt-action-bench"_s, error);
    if (found.isEmpty())
        fail(error);
    QMap<QString, double> perAction;
    for (const CallgrindProfile &profile : found) {
        const int times = profile.trigger.section(u"/times:"_s, 1).toInt();
        if (times > 0)
            perAction.insert(profile.trigger.section(u"/times:"_s, 0, 0),
                static_cast<double>(profile.instructions) / times);
    }
    return perAction;
}

// The editor bench names each time by what was timed and the folder
// (editorcases.h); the table sets the three of a folder side by side.
QList<EditorFigures> editorFigures(const QList<ActionTime> &times)
{
    QList<EditorFigures> folders;
    const auto figuresOf = [&folders](const QString &folder) -> EditorFigures & {
        for (EditorFigures &figures : folders) {
            if (figures.folder == folder)
                return figures;
        }
        folders.append({ folder });
        return folders.last();
    };
    const std::pair<const char *, double EditorFigures::*> kinds[] = {
        { EditorCase::kChecker, &EditorFigures::checkerNanoseconds },
        { EditorCase::kOpening, &EditorFigures::openingNanoseconds },
        { EditorCase::kTyping, &EditorFigures::typingNanoseconds },
    };
    for (const ActionTime &time : times) {
        for (const auto &[prefix, figure] : kinds) {
            if (time.name.startsWith(QLatin1String(prefix)))
                figuresOf(time.name.mid(qsizetype(std::strlen(prefix)))).*figure = time.nanoseconds;
        }
    }
    return folders;
}

} // namespace

} // namespace Velt

using namespace Velt;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(
        u"runs"_s, u"Starts of each program (at least 10 for figures)."_s, u"n"_s, u"15"_s);
    const QCommandLineOption windowOption(u"window-seconds"_s,
        u"Seconds from each program's start over which callgrind counts its instructions."_s, u"s"_s,
        QString::number(kDefaultWindow.count()));
    const QCommandLineOption smokeOption(
        u"smoke"_s, u"Run every part once and briefly, without callgrind."_s);
    parser.addOptions({ runsOption, windowOption, smokeOption });
    parser.process(application);
    const bool smoke = parser.isSet(smokeOption);
    const int runs = smoke ? 1 : parser.value(runsOption).toInt();
    if (runs < 1)
        fail(u"--runs needs a number of starts"_s);
    const std::chrono::seconds window(parser.value(windowOption).toInt());
    if (window.count() < 1)
        fail(u"--window-seconds needs a number of seconds"_s);

    // The programs choose their platform as they would on a desktop.
    qunsetenv("QT_QPA_PLATFORM");
    // Without a session bus a plain Qt program forks dbus-launch to start
    // one, which VELT never does; both start here as where there is no bus
    // to be had, so that the table compares the windows and not that.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        fail(u"no DISPLAY: run it under xvfb-run, as `make bench` does."_s);

    const Programs programs = builtPrograms();
    BenchFigures figures;
    measureStarts(programs, runs, figures);

    const QStringList benchmarkOptions
        = smoke ? QStringList { u"--benchmark_min_time=0.001"_s } : QStringList {};
    progress(u"Timing the actions on the offscreen window…"_s);
    QString error;
    const QList<ActionTime> times = timeActions(programs.actions, benchmarkOptions, error);
    if (times.isEmpty())
        fail(error);

    progress(u"Timing the editor beside the checker on hostile folders…"_s);
    const QList<ActionTime> editorTimes = timeActions(programs.editor, benchmarkOptions, error);
    if (editorTimes.isEmpty())
        fail(error);
    figures.editor = editorFigures(editorTimes);

    progress(u"Timing a Moodle import and a test on paper…"_s);
    figures.exchange = timeActions(programs.exchange, benchmarkOptions, error);
    if (figures.exchange.isEmpty())
        fail(error);

    QMap<QString, double> actionInstructions;
    const QDir profiles(QCoreApplication::applicationDirPath() + u"/profiles"_s);
    const bool counting = !smoke && valgrindIsPresent();
    if (counting) {
        profiles.mkpath(u"."_s);
        progress(u"Counting instructions with callgrind, %1 s from each start…"_s.arg(window.count()));
        figures.profiledStarts = kProfiledStarts;
        figures.windowSeconds = static_cast<int>(window.count());
        figures.instructions = Pair { instructionsInWindow(programs.floor, window, profiles),
            instructionsInWindow(programs.velt, window, profiles) };
        actionInstructions = instructionsPerAction(programs.actions, profiles);
    }
    for (const ActionTime &time : times) {
        ActionFigures action { time.name, time.nanoseconds, std::nullopt };
        if (actionInstructions.contains(time.name))
            action.instructions = actionInstructions.value(time.name);
        figures.actions << action;
    }

    std::printf("\n%s", qPrintable(benchTable(figures)));
    if (counting)
        std::printf("\nProfiles for callgrind_annotate: %s\n", qPrintable(profiles.absolutePath()));
    return 0;
}
