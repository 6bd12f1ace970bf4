// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/windowfont.h"

#include "bank/resourcedata.h"

#include <QFontDatabase>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

const QString kDesignFamily = u"Times New Roman"_s;
// The face the window is laid out with: the metrics of Times New Roman.
const QString kFaceFamily = u"Liberation Serif"_s;
constexpr int kDesignPointSize = 12;

} // namespace

QFont windowFont()
{
    QFont font(kDesignFamily, kDesignPointSize);
    font.setStyleHint(QFont::Serif);
    return font;
}

void installWindowFont()
{
    // Where the desktop has Liberation Serif, fontconfig draws with the
    // desktop's file even beside a face added here, so the carried face is
    // added only where it is missing. It is compiled in uncompressed
    // (velt_add_font_resource), so the font database reads it where it lies.
    if (!QFontDatabase::hasFamily(kFaceFamily)) {
        const QString path = u":/fonts/LiberationSerif-Regular.ttf"_s;
        const QByteArray face = resourceInPlace(path);
        if (face.isNull())
            QFontDatabase::addApplicationFont(path);
        else
            QFontDatabase::addApplicationFontFromData(face);
    }
    QFont::insertSubstitution(kDesignFamily, kFaceFamily);
}

} // namespace Velt
