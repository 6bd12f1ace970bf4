#include "quiz_session/windowfont.h"

#include "bank/resourcedata.h"

#include <QFontDatabase>

namespace {

const QString kDesignFamily = QStringLiteral("Times New Roman");
// The face the window is laid out with: the metrics of Times New Roman.
const QString kFaceFamily = QStringLiteral("Liberation Serif");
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
        const QString path = QStringLiteral(":/fonts/LiberationSerif-Regular.ttf");
        const QByteArray face = resourceInPlace(path);
        if (face.isNull())
            QFontDatabase::addApplicationFont(path);
        else
            QFontDatabase::addApplicationFontFromData(face);
    }
    QFont::insertSubstitution(kDesignFamily, kFaceFamily);
}
