// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/figure/figurepixels.h"

#include "bank/figure/figurebox.h"

#include <QtEndian>

#include <cstring>

namespace Velt {

namespace FigurePixels {

namespace {

constexpr char kMagic[] = "VELTPIX1";
// The magic without its terminating null, so it is 8 bytes and the header is 8 + 4 × 4 = 24 bytes.
constexpr qsizetype kMagicSize = sizeof kMagic - 1;

// The header: the magic, then width, height, format and bytes per row, each
// four bytes, little-endian.
constexpr qsizetype kFieldSize = 4;
constexpr qsizetype kHeaderSize = kMagicSize + 4 * kFieldSize;

// Field 0 is width, 1 height, 2 format and 3 bytes per row. The caller must first make sure the
// data is at least kHeaderSize long.
quint32 field(const QByteArray &data, int index)
{
    return qFromLittleEndian<quint32>(data.constData() + kMagicSize + kFieldSize * index);
}

} // namespace

QByteArray fromPicture(const QImage &picture)
{
    // Grayscale8 stays as it is, at one byte a pixel, instead of the four that RGB32 takes.
    const QImage carried = picture.format() == QImage::Format_Grayscale8
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    QByteArray data(kMagic, kMagicSize);
    // Bytes per row go into the header too, so toPicture can refuse rows padded otherwise than its
    // own QImage pads them.
    for (const qsizetype value : { qsizetype(carried.width()), qsizetype(carried.height()),
             qsizetype(carried.format()), carried.bytesPerLine() }) {
        char bytes[4];
        qToLittleEndian<quint32>(static_cast<quint32>(value), bytes);
        data.append(bytes, 4);
    }
    // The rows are copied whole, padding included. A 225 × 137 RGB32 picture has 900 bytes a row,
    // which makes 123300 bytes and 123324 with the header.
    data.append(reinterpret_cast<const char *>(carried.constBits()), carried.sizeInBytes());
    return data;
}

bool holdsPixels(const QByteArray &data)
{
    return data.startsWith(QByteArrayView(kMagic, kMagicSize));
}

QImage toPicture(const QByteArray &data)
{
    // The size check comes before any field is read, so no read runs past the data.
    if (!holdsPixels(data) || data.size() < kHeaderSize)
        return QImage();
    const quint32 width = field(data, 0);
    const quint32 height = field(data, 1);
    const auto format = static_cast<QImage::Format>(field(data, 2));
    const quint32 bytesPerLine = field(data, 3);
    // Width, height and format are checked before anything is allocated, so a header cannot ask
    // for a huge picture or a format the copy below does not expect.
    if (width == 0 || height == 0 || width > quint32(FigureLimits::kMaxSide)
        || height > quint32(FigureLimits::kMaxSide)
        || (format != QImage::Format_RGB32 && format != QImage::Format_Grayscale8))
        return QImage();
    QImage picture(static_cast<int>(width), static_cast<int>(height), format);
    // The header and the payload must both match the image just allocated, so the copy fills it
    // exactly. A 225-wide Grayscale8 row is padded to 228 bytes, so 137 rows need 31236 bytes.
    if (picture.bytesPerLine() != qsizetype(bytesPerLine)
        || data.size() - kHeaderSize != picture.sizeInBytes())
        return QImage();
    std::memcpy(
        picture.bits(), data.constData() + kHeaderSize, static_cast<std::size_t>(picture.sizeInBytes()));
    return picture;
}

} // namespace FigurePixels

} // namespace Velt
