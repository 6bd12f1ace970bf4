// SPDX-License-Identifier: GPL-3.0-or-later
#include "figureimages.h"

#include "bank/figure/bankfigure.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Velt {

using namespace Qt::StringLiterals;

QString writeFigureImage(const QString &bankFolder, const QString &name, const QString &intoFolder)
{
    QFile jpeg(QDir(bankFolder).filePath(name));
    if (!jpeg.open(QIODevice::ReadOnly))
        return QString();
    // An empty result from checkedFigurePixels counts as a failure below, just as a target that
    // cannot be opened does.
    const QByteArray carried = checkedFigurePixels(jpeg.readAll());
    const QString path = QDir(intoFolder).filePath(name + u".pixels"_s);
    QSaveFile pixels(path);
    // QSaveFile writes to a temporary file, so on any failure here the file already at `path`
    // stays as it was.
    if (carried.isEmpty() || !pixels.open(QIODevice::WriteOnly))
        return QString();
    pixels.write(carried);
    // The path is returned only once commit has replaced the file whole.
    return pixels.commit() ? path : QString();
}

} // namespace Velt
