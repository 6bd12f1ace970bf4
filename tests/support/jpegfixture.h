// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>

namespace Velt {

// JPEG files for the figure tests: Qt's own output, and the same bytes bent
// the ways a damaged or hostile figure is.
namespace JpegFixture {

// A white picture crossed by a diagonal line, as QImageWriter writes it.
QByteArray jpeg(QSize size, bool progressive = false);

// A white picture of `size` with a diagonal drawn across its top left
// `drawing` only.
QByteArray drawnWithin(QSize size, QSize drawing);

// The first figure of the shipped bank.
QByteArray shippedFigure();

// A progressive picture whose luma is then sent again and again, each time as
// one scan whose few bytes say "nothing changes" for every block. The decoder
// finds nothing wrong with it and goes over the whole picture once per scan.
// Every scan takes 13 bytes; the picture may have up to 32767 luma blocks
// (181 × 181), as many as one run of the scan covers.
QByteArray withRepeatedScans(QSize size, int repeats);

// The scans of a progressive picture as QImageWriter writes it (libjpeg's
// script for a colour picture).
inline constexpr int kProgressiveScans = 10;

// Baseline data whose coded picture data has its bytes from the start of the
// scan on replaced by others, with no marker among them.
QByteArray scrambled(const QByteArray &baseline, int bytes);

// Baseline data whose frame header says the picture has the given size.
QByteArray withSizeField(const QByteArray &baseline, QSize size);

// Data with an EXIF block right after the start marker whose orientation
// tag has the given value: 1 for upright, 6 for a phone held upright, whose
// picture is stored turned a quarter to the left.
QByteArray withExifOrientation(const QByteArray &jpeg, int orientation);

} // namespace JpegFixture

} // namespace Velt
