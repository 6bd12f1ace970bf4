// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace Velt {

// How a text of the bank breaks its lines: the pupil's window and the
// bank's checks take "\r\n" for one break, as the program's own texts
// write it.
extern const QString kBankLineBreak;

// A picture an HTML text shows, as its <img> tag names it.
struct HtmlImage
{
    QString source;
    QString alt;
};

// An HTML text as a pupil would read it, and the pictures it shows.
struct HtmlContent
{
    // Plain text, its lines apart by kBankLineBreak.
    QString text;
    std::vector<HtmlImage> images;
};

// Reads HTML as a browser shows it: tags, comments and scripts go, entities
// are decoded, blanks run together, blocks (paragraphs, list items, table
// cells) and <br> start new lines. Blanks at the ends of a line go too, and
// so do empty lines at the ends of the text; a no-break space stays, as a
// plain space, and so what textToHtml writes reads back the same. Each
// character is read once: Qt's own reader takes time that grows with the
// square of a list's items or of the nesting, which a hostile file would
// make minutes.
HtmlContent readHtml(const QString &html);

// `html` without its <img> tags, whose sources may be whole pictures
// written out ("data:…").
QString withoutImages(const QString &html);

// A plain text of the bank as HTML that shows it, each line break a <br>,
// that readHtml reads back as it was: blanks that HTML would run together
// or drop are no-break spaces. Only a tab does not come back (HTML has none;
// it reads as a space), nor empty lines at the text's ends.
QString textToHtml(const QString &text);

// `text` fit to stand in HTML between quotes or tags.
QString htmlEscaped(const QString &text);

// The text's lines apart by kBankLineBreak, whatever line break of any
// kind they were apart by.
QString withBankLineBreaks(const QString &text);

} // namespace Velt
