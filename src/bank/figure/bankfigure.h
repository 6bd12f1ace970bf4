// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/figure/figurebox.h"

#include <QDir>
#include <QImage>
#include <QString>

namespace Velt {

struct FigureRead
{
    // The JPEG as the file holds it.
    QByteArray data;
    // Why the figure cannot travel inside the program, worded to follow its
    // name („figure01.jpg“ …); empty when it can.
    QString fault;
};

// Plain file names in characters that the build tools and every file system
// take as they are. The build picks the figures to compile in by the same
// rule, so a name it would trip over is refused here first.
bool isFigureFileName(const QString &name);

// Why a figure's file name is refused, worded to follow the name; empty when
// isFigureFileName takes it.
QString figureNameFault(const QString &name);

// Why decoding the bytes would be no figure or take more work than a figure
// may: they are no JPEG, end before the picture does or hold more than
// kMaxScans scans; worded to follow its name, empty when none of these.
// Walks the bytes once and decodes nothing, so that whatever decodes a JPEG
// the teacher gave asks this first.
QString figureStructureFault(const QByteArray &data);

// Why a figure's bytes cannot travel inside the program, worded to follow
// its name, as readFigure says it; empty when they can.
QString figureDataFault(const QByteArray &data);

// Reads a JPEG figure of the bank folder, refusing what the program should
// not carry: a missing or oversized file, a link leading out of the folder,
// a picture that is too large, incomplete, of too many scans, turned by its
// EXIF data, that the decoder reads only with a warning or that draws beyond
// the figure box. Every figure is decoded whole, so a damaged one is found
// by the build and not by the pupil.
FigureRead readFigure(const QDir &folder, const QString &fileName);

// The bytes of a figure compiled into the program, where they lie; for a
// folder on the disk, read from its file. Empty when there is no such file.
QByteArray compiledFigure(const QString &folder, const QString &fileName);

// The picture of a figure: from the JPEG of a bank folder, decoded as the
// check decoded it, or from the pixels the program carries of it
// (FigurePixels); a null image when it cannot be decoded, or not within the
// check's limits on scans (figureStructureFault) and sides, so that a figure
// the check refuses costs no more to show than one it takes.
QImage decodeFigure(const QByteArray &data);

// What the program carries of a figure the check passed: its JPEG decoded
// as the check decoded it, cut to the part the figure box shows. The check
// lets a picture be larger only where it is blank, so nothing is lost, and a
// test the build takes always fits the section a player carries it in
// (CarriedSection::kSize). Empty when the JPEG cannot be decoded.
QByteArray checkedFigurePixels(const QByteArray &jpeg);

} // namespace Velt
