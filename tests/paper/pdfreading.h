// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Velt {

// A PDF read back as a teacher's tools read it, with poppler's pdftotext,
// pdffonts and pdfimages. A tool that cannot run fails the test that
// called it, naming the package that brings it.
namespace PdfReading {

// The text of each page as pdftotext lays it out, its blanks and line
// breaks made single blanks, with a blank before it: a text found as
// " 1. …" begins a line's word, not the end of «21.».
QStringList pageTexts(const QString &pdf);

struct Font
{
    QString name;
    bool embedded = false;
    bool unicode = false;
};
std::vector<Font> fonts(const QString &pdf);

// An image drawn on a page: the PDF object that holds it (drawn again, the
// same object) and its pixels per inch as drawn.
struct Image
{
    int page = 0;
    int object = 0;
    int width = 0;
    double xPpi = 0;
    double yPpi = 0;
};
std::vector<Image> images(const QString &pdf);

// The median height of the words on page `page` (from 1), in points.
double medianWordHeight(const QString &pdf, int page);

} // namespace PdfReading

} // namespace Velt
