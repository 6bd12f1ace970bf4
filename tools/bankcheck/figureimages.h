// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velt {

// Writes what the program carries of a checked figure
// (checkedFigurePixels) into `intoFolder`, and returns that file's
// path; an empty string when it could not be written.
QString writeFigureImage(const QString &bankFolder, const QString &name, const QString &intoFolder);

} // namespace Velt
