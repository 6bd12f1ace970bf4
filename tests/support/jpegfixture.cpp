// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/jpegfixture.h"

#include "support/bankfixture.h"
#include "support/filecontent.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

namespace Velt {

using namespace Qt::StringLiterals;

namespace JpegFixture {

namespace {

const QByteArray kEndOfImage("\xFF\xD9", 2);
const QByteArray kFrameHeader("\xFF\xC0", 2);
const QByteArray kScanHeader("\xFF\xDA", 2);

// An AC table, in the slot the chroma used, with one code: 0, for a run of
// end-of-blocks 2^14 plus the next 14 bits.
const QByteArray kEndOfBlockRunTable("\xFF\xC4\x00\x14\x11"
                                     "\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                                     "\xE0",
    22);
// A first AC scan of the luma, coefficients 1 to 63 at full precision, whose
// data is that code and 14 ones: a run of 32767 blocks with nothing in them.
const QByteArray kEmptyLumaScan("\xFF\xDA\x00\x08\x01\x01\x01\x01\x3F\x00"
                                "\x7F\xFF\x00",
    13);

QByteArray encoded(QSize size, QSize drawing, bool progressive)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawLine(0, 0, drawing.width(), drawing.height());
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

void putBigEndian(QByteArray &data, qsizetype at, quint16 value)
{
    qToBigEndian(value, data.data() + at);
}

} // namespace

QByteArray jpeg(QSize size, bool progressive)
{
    return encoded(size, size, progressive);
}

QByteArray drawnWithin(QSize size, QSize drawing)
{
    return encoded(size, drawing, false);
}

QByteArray shippedFigure()
{
    return fileContent(QDir(Fixture::shippedFolder()).filePath(u"figure01.jpg"_s));
}

QByteArray withRepeatedScans(QSize size, int repeats)
{
    QByteArray data = jpeg(size, true);
    data.chop(kEndOfImage.size());
    data += kEndOfBlockRunTable;
    data += kEmptyLumaScan.repeated(repeats);
    return data + kEndOfImage;
}

QByteArray scrambled(const QByteArray &baseline, int bytes)
{
    constexpr int kSpread = 73;
    constexpr int kOffset = 41;
    constexpr int kNoMarker = 0xFF;
    QByteArray data = baseline;
    const qsizetype scan = data.indexOf(kScanHeader);
    const qsizetype codedData = scan + 2 + qFromBigEndian<quint16>(data.constData() + scan + 2);
    for (int i = 0; i < bytes; ++i)
        data[codedData + i] = char((i * kSpread + kOffset) % kNoMarker);
    return data;
}

QByteArray withSizeField(const QByteArray &baseline, QSize size)
{
    constexpr int kHeightAt = 5;
    constexpr int kWidthAt = 7;
    QByteArray data = baseline;
    const qsizetype frame = data.indexOf(kFrameHeader);
    putBigEndian(data, frame + kHeightAt, quint16(size.height()));
    putBigEndian(data, frame + kWidthAt, quint16(size.width()));
    return data;
}

QByteArray withExifOrientation(const QByteArray &jpeg, int orientation)
{
    // APP1 "Exif", then a big-endian TIFF header and one directory of one
    // entry: tag 0x0112 (orientation), a SHORT, one value.
    QByteArray exif("\xFF\xE1\x00\x22"
                    "Exif\x00\x00"
                    "MM\x00\x2A\x00\x00\x00\x08"
                    "\x00\x01"
                    "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x00\x00\x00"
                    "\x00\x00\x00\x00",
        36);
    constexpr int kValueAt = 28;
    putBigEndian(exif, kValueAt, quint16(orientation));
    return jpeg.left(2) + exif + jpeg.mid(2);
}

} // namespace JpegFixture

} // namespace Velt
