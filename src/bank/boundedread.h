// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QFile;

namespace Velt {

// Reads an open file whose size the file system gave as `expectedSize`,
// keeping no more memory than the file takes, and at most one byte past
// `limit`, which tells a file over the limit. A file that grew after it was
// looked at is read on, up to that byte.
QByteArray readBounded(QFile &file, qint64 expectedSize, qint64 limit);

} // namespace Velt
