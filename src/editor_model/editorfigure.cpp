// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/editorfigure.h"

#include "bank/boundedread.h"
#include "bank/figure/bankfigure.h"
#include "bank/figure/decoderwarnings.h"
#include "bank/figure/figurebox.h"
#include "bank/messagequote.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Line drawings show JPEG's blur around their lines at lower qualities; a
// figure box's worth of picture stays a few tens of KB at this one.
constexpr int kJpegQuality = 95;
// Long enough to recognise the picture by, short enough for any file system.
constexpr qsizetype kMaxBaseName = 60;

QSize fittedSize(QSize size)
{
    const QSize box(FigureBox::kWidth, FigureBox::kHeight);
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// JPEG has no transparency: what the picture leaves clear shows the white
// of the figure box, not the black a plain conversion gives.
QImage onWhite(const QImage &picture)
{
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, picture);
    painter.end();
    return canvas;
}

QByteArray encodedJpeg(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    return writer.write(picture) ? bytes : QByteArray();
}

bool isNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
        || c == u'_';
}

// The picture of a file the caller has read, checked before and while it is
// decoded; sets import.fault when it cannot be taken.
QImage decoded(const QByteArray &source, const QString &name, FigureImport &import)
{
    QBuffer buffer;
    buffer.setData(source);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png") {
        import.fault = u"Файлът %1 не е картина във формат JPEG или PNG."_s.arg(name);
        return QImage();
    }
    // The check's bound on the work of decoding a JPEG holds for one being
    // brought in too: a progressive file of thousands of scans is decoded as
    // many times over.
    const QString structure = format == "jpeg" ? figureStructureFault(source) : QString();
    if (!structure.isEmpty()) {
        import.fault = u"Файлът %1 %2."_s.arg(name, structure);
        return QImage();
    }
    const QSize stored = reader.size();
    if (qint64 { stored.width() } * stored.height() > FigureImportLimits::kMaxPoints) {
        import.fault = u"Картината %1 е %2 × %3 точки, а може да е най-много %4 милиона точки; смалете я в "
                       "програма за картини и я вмъкнете отново."_s.arg(name)
                           .arg(stored.width())
                           .arg(stored.height())
                           .arg(FigureImportLimits::kMaxPoints / 1'000'000);
        return QImage();
    }
    reader.setAutoTransform(true);
    // The JPEG decoder fills in what it cannot read and says so only here.
    const DecoderWarnings warnings;
    QImage picture = reader.read();
    if (picture.isNull()) {
        import.fault = u"Картината %1 е повредена и не може да се разчете."_s.arg(name);
        return QImage();
    }
    if (format == "jpeg" && !warnings.messages().isEmpty()) {
        import.fault = u"Картината %1 е повредена: при разчитането ѝ декодерът съобщава „%2“ и част от нея "
                       "може да е сива или изкривена; запазете я отново от програмата, в която е "
                       "начертана."_s.arg(name, warnings.messages().constFirst());
        return QImage();
    }
    return picture;
}

} // namespace

QString FigureImport::report() const
{
    if (!taken())
        return fault;
    if (!scaled())
        return u"Чертежът е %1 × %2 точки и се побира в полето за чертежа, без да се смалява."_s
            .arg(size.width())
            .arg(size.height());
    return u"Картината е %1 × %2 точки и е смалена до %3 × %4, за да се побере в полето за чертежа (%5 × %6 "
           "точки)."_s.arg(originalSize.width())
               .arg(originalSize.height())
               .arg(size.width())
               .arg(size.height())
               .arg(FigureBox::kWidth)
               .arg(FigureBox::kHeight);
}

FigureImport importFigureFile(const QString &path)
{
    const QString name = quotedName(QFileInfo(path).fileName());
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        FigureImport import;
        import.fault = u"Файлът %1 липсва или не може да се прочете."_s.arg(name);
        return import;
    }
    return importFigureBytes(readBounded(file, file.size(), FigureImportLimits::kMaxBytes), name);
}

FigureImport importFigureBytes(const QByteArray &source, const QString &name)
{
    FigureImport import;
    if (source.size() > FigureImportLimits::kMaxBytes) {
        import.fault = u"Файлът %1 е по-голям от %2 MB: толкова голям файл не е чертеж."_s.arg(name).arg(
            FigureImportLimits::kMaxMegabytes);
        return import;
    }
    const QImage picture = decoded(source, name, import);
    if (picture.isNull())
        return import;
    import.originalSize = picture.size();
    import.size = fittedSize(picture.size());
    const bool keptAsItIs = import.size == picture.size() && source.size() <= FigureLimits::kMaxBytes
        && figureDataFault(source).isEmpty();
    if (keptAsItIs) {
        import.bytes = source;
        return import;
    }
    const QImage fitted = import.scaled()
        ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
              .scaled(import.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        : picture;
    import.bytes = encodedJpeg(onWhite(fitted));
    if (import.bytes.isEmpty())
        import.fault = u"Картината %1 не може да се запише като JPEG."_s.arg(name);
    return import;
}

QString freeFigureName(const QString &sourcePath, const QStringList &taken)
{
    QString base = QFileInfo(sourcePath).completeBaseName();
    base.removeIf([](QChar c) { return !isNameCharacter(c); });
    base.truncate(kMaxBaseName);
    if (base.isEmpty())
        base = u"figure"_s;
    const auto isTaken = [&taken](const QString &candidate) {
        return std::any_of(taken.cbegin(), taken.cend(),
            [&candidate](const QString &name) { return name.compare(candidate, Qt::CaseInsensitive) == 0; });
    };
    QString candidate = base + u".jpg"_s;
    for (int number = 2; isTaken(candidate); ++number)
        candidate = u"%1-%2.jpg"_s.arg(base).arg(number);
    return candidate;
}

EditorFigure readEditorFigure(const QString &folder, const QString &fileName)
{
    EditorFigure figure { fileName, {}, figureNameFault(fileName) };
    if (!figure.fault.isEmpty())
        return figure;
    const QDir dir(folder);
    FigureRead read = readFigure(dir, fileName);
    figure.fault = read.fault;
    if (figure.fault.isEmpty()) {
        figure.bytes = std::move(read.data);
        return figure;
    }
    const QFileInfo info(dir.filePath(fileName));
    QFile file(info.filePath());
    if (info.isFile() && !info.isSymLink() && info.size() <= FigureLimits::kMaxBytes
        && file.open(QIODevice::ReadOnly))
        figure.bytes = readBounded(file, info.size(), FigureLimits::kMaxBytes);
    // A file that grew past the limit while it was read is not taken along.
    if (figure.bytes.size() > FigureLimits::kMaxBytes)
        figure.bytes.clear();
    return figure;
}

} // namespace Velt
