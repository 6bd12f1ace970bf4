// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/figure/bankfigure.h"

#include "bank/boundedread.h"
#include "bank/figure/decoderwarnings.h"
#include "bank/figure/figurebox.h"
#include "bank/figure/figurepixels.h"
#include "bank/figure/jpegstructure.h"
#include "bank/resourcedata.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

bool isNameCharacter(QChar c)
{
    // Only ASCII letters, digits, '-', '_' and '.': no slash or backslash, so a name cannot reach
    // into another folder.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
        || c == u'_' || c == u'.';
}

// A link is fine as long as it stays inside the folder: what it points to is
// what gets compiled in.
bool leadsOutOf(const QFileInfo &info, const QDir &folder)
{
    // Canonical paths resolve every link in the chain; the '/' appended keeps a sibling folder
    // such as "test2" from passing as inside "test". A file that is not a link always passes.
    return info.isSymLink() && !info.canonicalFilePath().startsWith(folder.canonicalPath() + u'/');
}

QString scansFault(int scans)
{
    return u"е записан на %1 части (scans), а може да има най-много %2: всяка част се разчита "
           "през цялата картина, а това забавя проверката при всяко строене; "
           "запазете го отново като обикновен (непрогресивен) JPEG"_s.arg(scans)
               .arg(FigureLimits::kMaxScans);
}

bool isTooLarge(QSize size)
{
    // Each side is checked on its own, so a picture too tall but narrow is refused too.
    return size.width() > FigureLimits::kMaxSide || size.height() > FigureLimits::kMaxSide;
}

QString sizeFault(QSize size)
{
    return u"е %1 × %2 точки, а може да е най-много %3 точки на всяка страна"_s.arg(size.width())
        .arg(size.height())
        .arg(FigureLimits::kMaxSide);
}

QString warningFault(const QString &warning)
{
    return u"е повреден: при разчитането му декодерът съобщава „%1“ и ученикът би видял изкривена "
           "или сива картина; запазете го отново от програмата, в която е начертан"_s.arg(warning);
}

// Whether the picture draws where the figure box, which shows it from its top
// left corner, does not reach. A light pixel there is background, JPEG's
// noise included; anything darker is part of the drawing the pupil would miss.
bool drawsBeyondTheBox(const QImage &image)
{
    // A gray level of 224 or more counts as background.
    constexpr int kLightest = 224;
    for (int y = 0; y < image.height(); ++y) {
        // Rows within the box's height are checked only right of its width; rows below it are
        // checked across their whole width.
        const int firstUnseen = y < FigureBox::kHeight ? FigureBox::kWidth : 0;
        for (int x = firstUnseen; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < kLightest)
                return true;
        }
    }
    return false;
}

QString beyondTheBoxFault(QSize size)
{
    return u"е %1 × %2 точки и рисува и извън полето за чертежа, което показва само горните "
           "леви %3 × %4 точки от него; смалете или изрежете картината, така че рисунката да се "
           "побере в %3 × %4 точки"_s.arg(size.width())
               .arg(size.height())
               .arg(FigureBox::kWidth)
               .arg(FigureBox::kHeight);
}

// Decodes the data whole and takes any word of the decoder as a fault: it
// fills in what it cannot read and carries on.
QString decodingFault(const QByteArray &data)
{
    // Kept alive across the decoding, so that what the decoder reported can be looked at after
    // read.
    const DecoderWarnings warnings;
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "jpeg");
    // The size is taken before decoding, so a picture too large is refused without its pixels
    // being decoded.
    const QSize size = reader.size();
    if (isTooLarge(size))
        return sizeFault(size);
    // Orientation is refused before decoding: a turned picture would show in the box differently
    // from how it is stored.
    if (reader.transformation() != QImageIOHandler::TransformationNone)
        return u"е записан завъртян или огледално обърнат (така казват данните EXIF в него, както при снимка "
               u"от "
               "телефон); отворете го в програма за картини, завъртете го и го запазете отново, така че "
               "картината да стои изправена"_s;
    const QImage image = reader.read();
    if (image.isNull())
        return u"не може да се декодира като JPEG"_s;
    // Only the first of the decoder's messages is quoted to the teacher.
    if (!warnings.messages().isEmpty())
        return warningFault(warnings.messages().first());
    if (drawsBeyondTheBox(image))
        return beyondTheBoxFault(image.size());
    return QString();
}

} // namespace

bool isFigureFileName(const QString &name)
{
    // An empty name is refused, and so is a leading '.', which also rules out "." and "..".
    return !name.isEmpty() && !name.startsWith(u'.')
        && std::all_of(name.begin(), name.end(), isNameCharacter);
}

QString figureNameFault(const QString &name)
{
    if (isFigureFileName(name))
        return QString();
    return u"трябва да е име на файл в папката на теста, от латински букви, цифри, „-“, „_“ и „.“, без „.“ "
           "в началото"_s;
}

QString figureStructureFault(const QByteArray &data)
{
    // A JPEG opens with the start-of-image marker FF D8 followed by the FF of the next marker.
    if (!data.startsWith("\xFF\xD8\xFF"))
        return u"не е картина във формат JPEG"_s;
    const JpegStructure structure = readJpegStructure(data);
    if (!structure.complete)
        return u"е непълен или повреден: данните свършват преди края на картината"_s;
    if (structure.scans > FigureLimits::kMaxScans)
        return scansFault(structure.scans);
    return QString();
}

QString figureDataFault(const QByteArray &data)
{
    const QString structure = figureStructureFault(data);
    // The costly full decoding runs only once the structure has passed.
    return structure.isEmpty() ? decodingFault(data) : structure;
}

FigureRead readFigure(const QDir &folder, const QString &fileName)
{
    FigureRead read;
    const QFileInfo info(folder.filePath(fileName));
    // The checks go from the cheapest to the costliest, and each returns the first fault it finds,
    // leaving data empty.
    if (!info.exists()) {
        read.fault = u"липсва"_s;
        return read;
    }
    if (leadsOutOf(info, folder)) {
        read.fault = u"е връзка към файл извън папката на теста"_s;
        return read;
    }
    if (!info.isFile()) {
        read.fault = u"не е файл"_s;
        return read;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        read.fault = u"не може да се прочете"_s;
        return read;
    }
    const QByteArray data = readBounded(file, info.size(), FigureLimits::kMaxBytes);
    // More bytes than the limit can only mean that readBounded read its one byte past it; the
    // message gives the size the file system reported.
    if (data.size() > FigureLimits::kMaxBytes) {
        read.fault = u"е %1 байта, а може да е най-много %2 байта (1 MB)"_s.arg(info.size())
                         .arg(FigureLimits::kMaxBytes);
        return read;
    }
    read.fault = figureDataFault(data);
    // The bytes are kept only for a figure with no fault.
    if (read.fault.isEmpty())
        read.data = data;
    return read;
}

QByteArray compiledFigure(const QString &folder, const QString &fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    // A figure compiled in is taken where it lies; otherwise the path is read as a plain file.
    QByteArray inPlace = resourceInPlace(path);
    if (!inPlace.isNull())
        return inPlace;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // No fault checks here: a file over the limit comes back with one byte more than the limit,
    // and a file that cannot be opened gives a null array.
    return readBounded(file, file.size(), FigureLimits::kMaxBytes);
}

QImage decodeFigure(const QByteArray &data)
{
    // Data already in pixel form is turned into a picture directly; JPEG data gets only the
    // structure and size checks, none for warnings, orientation or drawing outside the box.
    if (FigurePixels::holdsPixels(data))
        return FigurePixels::toPicture(data);
    if (!figureStructureFault(data).isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "jpeg");
    // A picture over the side limit decodes to a null image, just like a broken structure.
    return isTooLarge(reader.size()) ? QImage() : reader.read();
}

QByteArray checkedFigurePixels(const QByteArray &jpeg)
{
    const QImage picture = decodeFigure(jpeg);
    if (picture.isNull())
        return QByteArray();
    // Keeps only what the box shows from its top left: a picture larger than the box is cut to the
    // box, and a smaller one is kept whole without a copy.
    const QRect shown = QRect(0, 0, FigureBox::kWidth, FigureBox::kHeight).intersected(picture.rect());
    return FigurePixels::fromPicture(shown == picture.rect() ? picture : picture.copy(shown));
}

} // namespace Velt
