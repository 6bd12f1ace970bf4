// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the figures of the shipped bank and the program's icons. The pictures
// are committed; run this (`make figures`) after changing a drawing.
#include "figures.h"
#include "icons.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

constexpr int kJpegQuality = 95;

bool save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "velt-figures: cannot write %s\n", qPrintable(path));
    return false;
}

bool saveFile(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "velt-figures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

} // namespace Velt

using namespace Velt;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments();
    // A draft is written even when a label found no place (it shows in red),
    // so that the crowding can be looked at; never into the bank.
    const bool draft = arguments.removeAll(u"--draft"_s) > 0;
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: velt-figures [--draft] <figure folder> <icon folder>\n");
        return 2;
    }
    // Another face would change every label's width and so where it fits.
    if (!QFontDatabase::families().contains(u"Liberation Sans"_s)) {
        std::fprintf(stderr, "velt-figures: the font Liberation Sans is not installed\n");
        return 1;
    }

    const std::vector<BankFigure> figures = drawBankFigures();
    bool placed = true;
    for (const BankFigure &figure : figures)
        for (const QString &problem : figure.problems) {
            std::fprintf(stderr, "velt-figures: %s\n", qPrintable(problem));
            placed = false;
        }
    if (!placed && !draft)
        return 1;

    const QDir figureFolder(arguments.at(1));
    const QDir iconFolder(arguments.at(2));
    bool written = true;
    for (const BankFigure &figure : figures) {
        const QString name = u"figure%1.jpg"_s.arg(figure.slot, 2, 10, QLatin1Char('0'));
        written = save(figure.image, figureFolder.filePath(name), "JPG", kJpegQuality) && written;
    }
    // The window carries 16 and 32 pixels; the desktop's icon theme gets
    // every size and the SVG (src/CMakeLists.txt installs them).
    for (const int pixels : { 16, 32, 48, 64, 128, 256 })
        written = save(drawIcon(pixels), iconFolder.filePath(u"velt-%1.png"_s.arg(pixels)), "PNG") && written;
    written = saveFile(drawIconSvg(), iconFolder.filePath(u"velt.svg"_s)) && written;
    // The editor's apart from the window's, which carries every PNG of its
    // folder.
    const QDir editorFolder(iconFolder.filePath(u"editor"_s));
    for (const int pixels : { 16, 32, 48, 64, 128, 256 }) {
        written
            = save(drawEditorIcon(pixels), editorFolder.filePath(u"velt-editor-%1.png"_s.arg(pixels)), "PNG")
            && written;
    }
    written = saveFile(drawEditorIconSvg(), editorFolder.filePath(u"velt-editor.svg"_s)) && written;
    return written && placed ? 0 : 1;
}
