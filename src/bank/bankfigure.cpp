/*
 * Checks the figure files of a bank folder before they are compiled in. readFigure goes from
 * existence and link checks through a bounded read to decodeFault, which tests the JPEG start
 * signature, the pictured size and, through jpegIsComplete, that the data reaches its end-of-image
 * marker; only then are the pixels decoded. Each step returns the first fault it finds as a phrase
 * that follows the figure's name, so later and dearer steps run only on data the earlier ones
 * passed.
 */
#include "bank/bankfigure.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

// Only ASCII letters, digits, hyphen, underscore and dot pass, so a slash, a space or a Cyrillic
// letter anywhere makes isFigureFileName refuse the whole name.
bool isNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
        || c == u'_' || c == u'.';
}

// In JPEG, 0xFF 0x00 is a stuffed data byte and 0xFFD0 to 0xFFD7 are restart markers: neither
// carries a length and neither ends coded data.
bool isRestartOrStuffing(unsigned char markerByte)
{
    return markerByte == 0x00 || (markerByte >= 0xD0 && markerByte <= 0xD7);
}

// A link is fine as long as it stays inside the folder: what it points to is
// what gets compiled in.
bool leadsOutOf(const QFileInfo &info, const QDir &folder)
{
    // Canonical paths resolve every link, so a link into a subfolder passes and one into a sibling
    // folder fails; the appended slash keeps "/a/bank2" from counting as inside "/a/bank".
    return info.isSymLink() && !info.canonicalFilePath().startsWith(folder.canonicalPath() + u'/');
}

// Checks run from cheapest to dearest, and an empty result means all of them passed.
QString decodeFault(const QByteArray &data)
{
    if (!data.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("не е картина във формат JPEG");
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    // QImageReader::size reads only the header, so a picture of 2400 × 1000 points is refused
    // however few bytes it takes.
    if (size.width() > FigureLimits::kMaxSide || size.height() > FigureLimits::kMaxSide)
        return QStringLiteral("е %1 × %2 точки, а може да е най-много %3 точки на всяка страна")
            .arg(size.width())
            .arg(size.height())
            .arg(FigureLimits::kMaxSide);
    if (!jpegIsComplete(data))
        return QStringLiteral("е непълен или повреден: данните свършват преди края на картината");
    return QString();
}

} // namespace

bool isFigureFileName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(u'.')
        && std::all_of(name.begin(), name.end(), isNameCharacter);
}

bool jpegIsComplete(const QByteArray &data)
{
    const qsizetype size = data.size();
    const auto byte = [&data](qsizetype i) { return static_cast<unsigned char>(data.at(i)); };
    // Fewer than four bytes cannot hold both the start and the end marker.
    if (size < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < size) {
        if (byte(i) != 0xFF)
            return false;
        // A run of 0xFF fill bytes may stand before a marker; the last one of the run is taken as
        // the marker's prefix.
        while (i + 1 < size && byte(i + 1) == 0xFF)
            ++i;
        if (i + 1 >= size)
            return false;
        const unsigned char marker = byte(i + 1);
        i += 2;
        if (marker == 0xD9)
            return true;
        // These markers have no length field, so the walk goes on right after their two bytes.
        if (isRestartOrStuffing(marker) || marker == 0x01)
            continue;
        if (i + 1 >= size)
            return false;
        // The big-endian length counts its own two bytes but not the marker: a segment of length
        // 16 whose length field starts at i ends at i + 16.
        const qsizetype length = (qsizetype(byte(i)) << 8) | byte(i + 1);
        if (length < 2 || i + length > size)
            return false;
        i += length;
        // After a scan header comes coded data, which ends at the first marker
        // that is neither a stuffed 0xFF nor a restart.
        if (marker == 0xDA) {
            // Stops with i on the 0xFF of the next real marker, which the outer loop then reads;
            // if the data ends first, the outer loop ends and the data counts as incomplete.
            while (i + 1 < size && !(byte(i) == 0xFF && !isRestartOrStuffing(byte(i + 1))))
                ++i;
        }
    }
    return false;
}

FigureRead readFigure(const QDir &folder, const QString &fileName)
{
    FigureRead read;
    const QFileInfo info(folder.filePath(fileName));
    if (!info.exists()) {
        read.fault = QStringLiteral("липсва");
        return read;
    }
    // The link test comes before isFile, which follows links, so a link out of the folder is named
    // as such even when it points to a regular file.
    if (leadsOutOf(info, folder)) {
        read.fault = QStringLiteral("е връзка към файл извън папката на теста");
        return read;
    }
    if (!info.isFile()) {
        read.fault = QStringLiteral("не е файл");
        return read;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        read.fault = QStringLiteral("не може да се прочете");
        return read;
    }
    // Reading one byte past the limit tells an oversized file without
    // loading all of it.
    const QByteArray data = file.read(FigureLimits::kMaxBytes + 1);
    if (data.size() > FigureLimits::kMaxBytes) {
        // The message gives the file's full size from the file system, not the length of the
        // shortened read.
        read.fault = QStringLiteral("е %1 байта, а може да е най-много %2 байта (1 MB)")
                         .arg(info.size())
                         .arg(FigureLimits::kMaxBytes);
        return read;
    }
    read.fault = decodeFault(data);
    if (!read.fault.isEmpty())
        return read;
    // Decoding once more catches data that passes the marker walk yet still does not decode.
    read.image = QImage::fromData(data, "jpeg");
    if (read.image.isNull())
        read.fault = QStringLiteral("не може да се декодира като JPEG");
    return read;
}
