// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace Velt {

// One file that travels inside the program: its name under ":/bank" and the
// file rcc reads it from.
struct ResourceFile
{
    QString name;
    QString source;
};

// The resource list rcc compiles a checked bank from. The file is replaced
// whole or not at all; false when it could not be written.
bool writeResourceList(const QString &path, const QList<ResourceFile> &files);

} // namespace Velt
