// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace Velt {

// A profile callgrind wrote: at the end of the program, or when the program
// asked for one by name.
struct CallgrindProfile
{
    // "Program termination", or the name the program gave the profile.
    QString trigger;
    quint64 instructions = 0;
    QString path;
};

bool valgrindIsPresent();

// Runs the program under callgrind and returns the profiles of its own
// process, in the order they were written; forked helpers are left out. The
// files stay in folder, named after stem, for callgrind_annotate.
//
// A program that runs until it is closed is given a window: it is ended with
// SIGTERM that long after it was started, and callgrind writes its profile
// then, with every instruction up to that moment. One that ends sooner has
// failed.
QList<CallgrindProfile> profileWithCallgrind(const QString &program, const QStringList &callgrindOptions,
    const QProcessEnvironment &environment, const QDir &folder, const QString &stem, QString &error,
    std::optional<std::chrono::milliseconds> window = std::nullopt);

} // namespace Velt
