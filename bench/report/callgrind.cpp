// SPDX-License-Identifier: GPL-3.0-or-later
#include "callgrind.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <climits>
#include <optional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

constexpr int kPatienceMs = 30 * 60'000;

std::optional<CallgrindProfile> readProfile(const QString &path)
{
    QFile file(path);
    // Gives no profile when the file cannot be opened or has no totals line that reads as a
    // number; a later totals line overrides an earlier one.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    CallgrindProfile profile;
    profile.path = path;
    bool counted = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // The longer prefix is tested first because it also begins with the shorter one; 31 and 15
        // are the prefixes' lengths.
        if (line.startsWith("desc: Trigger: Client Request: "))
            profile.trigger = QString::fromUtf8(line.mid(31));
        else if (line.startsWith("desc: Trigger: "))
            profile.trigger = QString::fromUtf8(line.mid(15));
        else if (line.startsWith("totals: "))
            profile.instructions = line.mid(8).toULongLong(&counted);
    }
    if (!counted)
        return std::nullopt;
    return profile;
}

// Callgrind names the profiles of one process <stem>.<pid> at its end and
// <stem>.<pid>.<n> for the n-th one asked for, which comes first.
int partNumber(const QString &path, const QString &processFile)
{
    // The profile written at the process's end has no suffix and gets INT_MAX, so it sorts after
    // every numbered dump; the +1 skips the dot, so "stem.1234.2" gives 2.
    return path == processFile ? INT_MAX : path.mid(processFile.size() + 1).toInt();
}

// Valgrind runs the program in the process it was started as: the signal
// ends the program itself, and callgrind writes the profile as at any end.
bool endAfter(QProcess &valgrind, std::chrono::milliseconds window)
{
    // Ending on its own within the window counts as failure; otherwise the program gets a
    // terminate signal and has the full patience to write its profile and end before being killed.
    if (valgrind.waitForFinished(static_cast<int>(window.count())))
        return false;
    valgrind.terminate();
    if (valgrind.waitForFinished(kPatienceMs))
        return true;
    valgrind.kill();
    return false;
}

} // namespace

bool valgrindIsPresent()
{
    return !QStandardPaths::findExecutable(u"valgrind"_s).isEmpty();
}

QList<CallgrindProfile> profileWithCallgrind(const QString &program, const QStringList &callgrindOptions,
    const QProcessEnvironment &environment, const QDir &folder, const QString &stem, QString &error,
    std::optional<std::chrono::milliseconds> window)
{
    // Removes every earlier file of this stem, so only this run's profiles can be read back.
    for (const QString &old : folder.entryList({ stem + u".*"_s }, QDir::Files))
        QFile::remove(folder.filePath(old));
    QProcess valgrind;
    valgrind.setProcessEnvironment(environment);
    valgrind.setStandardOutputFile(QProcess::nullDevice());
    valgrind.setStandardErrorFile(QProcess::nullDevice());
    QStringList arguments { u"--tool=callgrind"_s,
        u"--callgrind-out-file=%1.%p"_s.arg(folder.filePath(stem)) };
    arguments << callgrindOptions << program;
    valgrind.start(u"valgrind"_s, arguments);
    if (!valgrind.waitForStarted()) {
        error = u"valgrind could not be started"_s;
        return {};
    }
    const QString processFile = folder.filePath(u"%1.%2"_s.arg(stem).arg(valgrind.processId()));
    if (window && !endAfter(valgrind, *window)) {
        error = u"%1 ended before its %2 s under callgrind were over, or did not end then"_s.arg(program).arg(
            std::chrono::duration_cast<std::chrono::seconds>(*window).count());
        return {};
    }
    // Without a window the program must end by itself, normally and with exit code 0, within the
    // patience.
    if (!window
        && (!valgrind.waitForFinished(kPatienceMs) || valgrind.exitStatus() != QProcess::NormalExit
            || valgrind.exitCode() != 0)) {
        valgrind.kill();
        error = u"%1 failed under callgrind"_s.arg(program);
        return {};
    }
    QStringList paths;
    for (const QString &name : folder.entryList({ stem + u".*"_s }, QDir::Files)) {
        const QString path = folder.filePath(name);
        // Keeps only this process's files: the exact name or that name followed by a dot and a
        // number.
        if (path == processFile || path.startsWith(processFile + u'.'))
            paths << path;
    }
    // Orders the dumps as they were asked for, with the end-of-process profile last.
    std::sort(paths.begin(), paths.end(), [&processFile](const QString &a, const QString &b) {
        return partNumber(a, processFile) < partNumber(b, processFile);
    });
    QList<CallgrindProfile> profiles;
    for (const QString &path : paths) {
        // Unreadable profiles are skipped; an error is reported only when none could be read.
        if (const std::optional<CallgrindProfile> profile = readProfile(path))
            profiles << *profile;
    }
    if (profiles.isEmpty())
        error = u"callgrind wrote no profile of %1"_s.arg(program);
    return profiles;
}

} // namespace Velt
