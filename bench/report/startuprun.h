// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace Velt {

// One start of a program, ended at its first frame by the first-paint
// watcher, which prints "painted <ns>" there.
struct StartupSample
{
    // From just before the process was started to its first painted frame.
    double firstPaintMs = 0;
    double peakResidentMiB = 0;
};

// Starts the program with the watcher's library preloaded and waits for its
// first frame and its end. Empty, with the reason in error, when it fails or
// does not paint within a minute.
std::optional<StartupSample> measureStartup(const QString &program, const QString &watcher, QString &error);

} // namespace Velt
