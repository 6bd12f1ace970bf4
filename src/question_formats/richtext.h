// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_formats/htmltext.h"

#include <QString>
#include <QStringView>

namespace Velt {

// The formats Moodle keeps a text in.
enum class TextFormat {
    Html,
    // Moodle's own: HTML in which a line break of the source is a line break.
    MoodleAuto,
    Plain,
    Markdown,
};

// A text of a question as the file holds it.
struct RichText
{
    QString source;
    TextFormat format = TextFormat::Html;
};

// `text` without what Moodle trims off its ends (PHP's trim): spaces, tabs,
// line ends, NUL and vertical tabs, but not a no-break space.
QStringView trimmedAsMoodle(QStringView text);
// The same, sharing `text` where there is nothing to trim.
QString trimmedAsMoodle(const QString &text);

// What a pupil would read of a text in Moodle, as the bank's plain text, and
// the pictures it shows.
HtmlContent readRichText(const RichText &text);

} // namespace Velt
