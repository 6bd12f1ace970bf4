// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/paperfont.h"

#include "bank/resourcedata.h"

#include <QFontDatabase>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

const QString kFaceFamily = u"Liberation Serif"_s;

} // namespace

QFont paperFont(double points)
{
    QFont font(kFaceFamily);
    font.setPointSizeF(points);
    font.setStyleHint(QFont::Serif);
    return font;
}

void installPaperFont()
{
    // As the window's font: a face that the desktop has is drawn from the
    // desktop's file by fontconfig anyway, and the carried one, compiled in
    // uncompressed, is read where it lies.
    if (QFontDatabase::hasFamily(kFaceFamily))
        return;
    const QString path = u":/fonts/LiberationSerif-Regular.ttf"_s;
    const QByteArray face = resourceInPlace(path);
    if (face.isNull())
        QFontDatabase::addApplicationFont(path);
    else
        QFontDatabase::addApplicationFontFromData(face);
}

} // namespace Velt
