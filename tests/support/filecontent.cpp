// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/filecontent.h"

#include <QFile>

namespace Velt {

// Reads the whole file at once. A file that cannot be opened and an empty file both give empty
// bytes.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Velt
