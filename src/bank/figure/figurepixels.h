// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace Velt {

// A checked figure as the program carries it: the very pixels the check
// decoded, row after row, behind a small header. Showing it takes one copy
// and no decoder, so the program loads no image plugin for its figures, and a
// figure shown for the first time costs next to nothing.
namespace FigurePixels {

// The picture as carried; RGB32 or Grayscale8, as a JPEG decodes, and any
// other format as RGB32.
QByteArray fromPicture(const QImage &picture);

bool holdsPixels(const QByteArray &data);

// The picture back; a null image when the data is not a whole carried
// picture.
QImage toPicture(const QByteArray &data);

} // namespace FigurePixels

} // namespace Velt
