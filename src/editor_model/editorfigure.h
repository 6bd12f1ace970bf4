// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor_model/editordocument.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Velt {

// What became of a picture a teacher brought in as a question's figure.
struct FigureImport
{
    // Why the picture was not taken, in Bulgarian; empty when it was.
    QString fault;
    // The JPEG the test's folder gets, and its file name there.
    QByteArray bytes;
    QString fileName;
    // The picture as it stands upright, and as the figure has it.
    QSize originalSize;
    QSize size;

    bool taken() const { return fault.isEmpty(); }
    bool scaled() const { return size != originalSize; }
    // What the teacher is told: the fault, or the size of the figure and
    // whether it was made smaller to fit the figure box.
    QString report() const;
};

// The most a picture brought in may be: a phone's photo is about 12 million
// points and a few MB. Larger ones would take hundreds of MB to decode.
namespace FigureImportLimits {
constexpr qint64 kMaxMegabytes = 64;
constexpr qint64 kMaxBytes = kMaxMegabytes * 1024 * 1024;
constexpr qint64 kMaxPoints = 40'000'000;
} // namespace FigureImportLimits

// Makes a figure of a JPEG or PNG file as the build takes it: upright where
// the file's EXIF data says it is turned, on white where it is transparent,
// and made smaller to fit the figure box, keeping its proportions, when it is
// larger (never larger when it is smaller), saved as a JPEG. A JPEG that fits
// and that the build takes as it is keeps its bytes, so that it loses nothing
// to a second compression. The file name is left to the caller.
FigureImport importFigureFile(const QString &path);

// The same for a picture another program's file carried inside it, named in
// the messages by `name`, quoted («„chart.png“»).
FigureImport importFigureBytes(const QByteArray &source, const QString &name);

// A file name for a figure brought in from `sourcePath`: the Latin letters,
// digits, "-" and "_" of its name ("figure" when none is left), then ".jpg",
// numbered "-2", "-3" … until it differs from each of `taken`, case aside,
// as a memory stick's file system does not tell case.
QString freeFigureName(const QString &sourcePath, const QStringList &taken);

// The figure a question names, read from the folder as the build reads it.
// A figure the build refuses keeps its fault, and its bytes where the folder
// holds it as a plain file within the figures' size limit, so that saving the
// test elsewhere takes it along.
EditorFigure readEditorFigure(const QString &folder, const QString &fileName);

} // namespace Velt
