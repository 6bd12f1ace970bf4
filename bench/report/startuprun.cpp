// SPDX-License-Identifier: GPL-3.0-or-later
#include "startuprun.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The longest wait, in milliseconds, for the child's next output: 60,000 ms is the minute the
// header names, and it starts afresh after every read.
constexpr int kPatienceMs = 60'000;

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // measureStartup subtracts this value from the number the watcher prints, so both are read as
    // nanoseconds on one scale.
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Everything the child writes to its standard output until it closes it.
QByteArray readAll(int fd, pid_t child)
{
    QByteArray output;
    char buffer[256];
    for (;;) {
        pollfd ready { fd, POLLIN, 0 };
        // If nothing arrives in time, or poll fails, the child is killed so that wait4 in
        // measureStartup returns; the output read so far is kept.
        if (poll(&ready, 1, kPatienceMs) <= 0) {
            kill(child, SIGKILL);
            return output;
        }
        const ssize_t count = read(fd, buffer, sizeof buffer);
        // A positive count is appended. Zero means the child closed its end. Any error other than
        // EINTR also ends the read, while EINTR tries again.
        if (count > 0)
            output.append(buffer, count);
        else if (count == 0 || errno != EINTR)
            return output;
    }
}

// This process's environment with the watcher's library preloaded, ahead of
// any library the environment preloads already.
QList<QByteArray> environmentWithWatcher(const QString &watcher)
{
    constexpr QByteArrayView kPreload = "LD_PRELOAD=";
    QByteArray preload = kPreload.toByteArray() + watcher.toLocal8Bit();
    QList<QByteArray> variables;
    for (char **variable = environ; *variable; ++variable) {
        const QByteArray entry(*variable);
        // An existing LD_PRELOAD is appended after the watcher. For example, LD_PRELOAD=libx.so
        // gives the child LD_PRELOAD=<watcher>:libx.so, and every other variable passes through
        // unchanged.
        if (entry.startsWith(kPreload))
            preload += ':' + entry.mid(kPreload.size());
        else
            variables << entry;
    }
    return variables << preload;
}

} // namespace

std::optional<StartupSample> measureStartup(const QString &program, const QString &watcher, QString &error)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = u"no pipe for %1"_s.arg(program);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // Qt's notes about the virtual screen would only clutter the table.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const QByteArray path = program.toLocal8Bit();
    char *argv[] = { const_cast<char *>(path.constData()), nullptr };
    QList<QByteArray> variables = environmentWithWatcher(watcher);
    std::vector<char *> envp;
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    // The clock is read just before the spawn, so the first-paint time includes starting and
    // loading the program.
    const long long start = monotonicNs();
    const int spawned = posix_spawn(&child, path.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end at once; while it stayed open, readAll would never see end
    // of file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        error = u"%1 could not be started"_s.arg(program);
        return std::nullopt;
    }
    const QByteArray output = readAll(pipeEnds[0], child);
    close(pipeEnds[0]);

    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const QByteArray painted = output.trimmed();
    // A sample needs exit status 0 and trimmed output that begins with "painted ". Anything else,
    // including a child killed by readAll, becomes an error that carries the status and the
    // output.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !painted.startsWith("painted ")) {
        error
            = u"%1 ended without painting a frame (status %2, output \"%3\")"_s.arg(program).arg(status).arg(
                QString::fromLocal8Bit(painted));
        return std::nullopt;
    }
    StartupSample sample;
    // mid(8) skips "painted ". For example, a printed 5,000,000,000 with a start of 4,800,000,000
    // gives 200 ms.
    sample.firstPaintMs = static_cast<double>(painted.mid(8).toLongLong() - start) / 1e6;
    // ru_maxrss comes from wait4 in kibibytes on Linux, so dividing by 1024 gives MiB.
    sample.peakResidentMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return sample;
}

} // namespace Velt
