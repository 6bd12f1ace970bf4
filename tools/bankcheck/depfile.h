// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Velt {

// A depfile in the form compilers write (make's rule syntax) that tells the
// build `target` was made from a folder and the named files in it, so that a
// change to any of them runs the command again. The file is replaced whole
// or not at all; false when it could not be written.
//
// Ninja ends a path of a depfile at a character such as „&“, „'“ or „#“,
// which a teacher's folder may well hold, and then finds the command out of
// date at every build. The depfile therefore names the folder by a link
// beside it, `path`.folder, whose own path is plain.
bool writeDepfile(
    const QString &path, const QString &target, const QString &folder, const QStringList &files);

} // namespace Velt
