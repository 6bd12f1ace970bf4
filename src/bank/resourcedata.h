// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace Velt {

// The bytes of a file compiled into the program uncompressed, where they lie
// in the program, without a copy; a null array for a file of a folder on
// disk, or one compiled in compressed.
QByteArray resourceInPlace(const QString &path);

} // namespace Velt
