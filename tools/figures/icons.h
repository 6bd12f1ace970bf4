// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace Velt {

// The program's icon: a triangle with an arc at one corner, the subject of
// the test, on a clear background. One drawing gives every size.

// The icon at a size of `pixels` square.
QImage drawIcon(int pixels);

// The same drawing as a scalable SVG document, with the strokes of the
// larger sizes.
QByteArray drawIconSvg();

// The editor's icon, the program's with a pencil across it, at a size and
// as an SVG document.
QImage drawEditorIcon(int pixels);
QByteArray drawEditorIconSvg();

} // namespace Velt
