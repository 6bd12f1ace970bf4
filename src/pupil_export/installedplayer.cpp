// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/installedplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Velt {

using namespace Qt::StringLiterals;

// The editor's own folder is the base: the configured relative path comes first, then a
// velt-player beside the editor.
QString installedPlayer()
{
    const QDir beside(QCoreApplication::applicationDirPath());
    for (const QString &path :
        { beside.filePath(QStringLiteral(VELT_PLAYER_FROM_EDITOR)), beside.filePath(u"velt-player"_s) }) {
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return QString();
}

// Names the same folder installedPlayer searches from.
QString missingPlayerFault()
{
    return u"Празната програма за ученика (velt-player) не е намерена до редактора, в „%1“."_s.arg(
        QCoreApplication::applicationDirPath());
}

} // namespace Velt
