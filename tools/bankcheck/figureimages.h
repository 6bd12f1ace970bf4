// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velt {

// Writes the picture of a checked figure, decoded as the check decoded it,
// into `intoFolder` as the pixels the program carries (FigurePixels), and
// returns that file's path; an empty string when it could not be written.
QString writeFigureImage(const QString &bankFolder, const QString &name, const QString &intoFolder);

} // namespace Velt
