/*
 * Supplies the window's 12-point Times New Roman font with a serif hint. At start-up it also loads
 * Liberation Serif from the resources and sets it as that family's substitute.
 */
#include "run/windowfont.h"

#include <QFontDatabase>

namespace {

const QString kDesignFamily = QStringLiteral("Times New Roman");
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
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSerif-Regular.ttf"));
    QFont::insertSubstitution(kDesignFamily, QStringLiteral("Liberation Serif"));
}
