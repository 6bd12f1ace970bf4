// SPDX-License-Identifier: GPL-3.0-or-later
// Tells whether a rectangle of a screenshot shows a picture rather than one
// plain colour: exit status 0 when it does, 1 when it does not.
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QSet>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 6) {
        std::fprintf(stderr, "usage: velt-figure-shown <file.png> <x> <y> <width> <height>\n");
        return 2;
    }
    const QImage image(arguments.at(1));
    const QRect rect(
        arguments.at(2).toInt(), arguments.at(3).toInt(), arguments.at(4).toInt(), arguments.at(5).toInt());
    if (image.isNull() || !image.rect().contains(rect))
        return 2;
    // A figure is a drawing with anti-aliased lines and labels: many shades,
    // where an empty box has its back colour alone.
    constexpr int kShadesOfAFigure = 16;
    QSet<QRgb> shades;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            shades.insert(image.pixel(x, y));
    return shades.size() >= kShadesOfAFigure ? 0 : 1;
}
