#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

// The figure box is 225 × 137 px; these limits leave room for a teacher's
// drawing while keeping the program and its build small.
namespace FigureLimits {
constexpr qint64 kMaxBytes = 1024 * 1024;
constexpr int kMaxSide = 2000;
} // namespace FigureLimits

struct FigureRead
{
    QImage image;
    // Why the figure cannot travel inside the program, worded to follow its
    // name („figure01.jpg“ …); empty when it can.
    QString fault;
};

// Plain file names in characters that the build tools and every file system
// take as they are. The build picks the figures to compile in by the same
// rule, so a name it would trip over is refused here first.
bool isFigureFileName(const QString &name);

// Reads a JPEG figure of the bank folder, refusing what the program should
// not carry: a missing or oversized file, a link leading out of the folder, a
// picture that is too large or does not decode completely.
FigureRead readFigure(const QDir &folder, const QString &fileName);

// Whether JPEG data runs from its start marker through every segment and its
// coded data to the end-of-image marker. A cut-off file still decodes into a
// picture, with its lower part grey, and Qt only logs a warning that may be
// switched off, so completeness is checked on the data itself.
bool jpegIsComplete(const QByteArray &data);
