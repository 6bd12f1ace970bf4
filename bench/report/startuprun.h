// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace Velt {

// One start of a program that prints "painted <ns>" at its first frame, as
// the first-paint programs of the bench do.
struct StartupSample
{
    // From just before the process was started to its first painted frame.
    double firstPaintMs = 0;
    double peakResidentMiB = 0;
};

// Starts the program and waits for its first frame and its end. Empty, with
// the reason in error, when it fails or does not paint within a minute.
std::optional<StartupSample> measureStartup(const QString &program, QString &error);

} // namespace Velt
