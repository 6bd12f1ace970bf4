// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/richtext.h"

#include "question_formats/markdowntext.h"

#include <QRegularExpression>

namespace Velt {

using namespace Qt::StringLiterals;

QStringView trimmedAsMoodle(QStringView text)
{
    // Exactly PHP trim's set: space, tab, line feed, carriage return, NUL and vertical tab; a
    // no-break space and other Unicode blanks stay.
    const auto trimmed = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0) || c == u'\v';
    };
    // Narrows the view in place, copying nothing; an all-blank text ends as an empty view.
    while (!text.isEmpty() && trimmed(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && trimmed(text.back()))
        text.chop(1);
    return text;
}

QString trimmedAsMoodle(const QString &text)
{
    const QStringView trimmed = trimmedAsMoodle(QStringView(text));
    // An unchanged size means nothing was trimmed, so the original string is returned and shares
    // its data; otherwise the trimmed part is copied.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

HtmlContent readRichText(const RichText &text)
{
    switch (text.format) {
    case TextFormat::Plain:
        return { withBankLineBreaks(trimmedAsMoodle(text.source)), {} };
    case TextFormat::MoodleAuto: {
        // \r\n is tried before the single characters, so "a\r\nb" gives "a<br>b" with one break,
        // not two.
        static const QRegularExpression lineBreak(u"\r\n|[\n\r]"_s);
        return readHtml(QString(text.source).replace(lineBreak, u"<br>"_s));
    }
    case TextFormat::Markdown:
        return readMarkdown(text.source);
    case TextFormat::Html:
        break;
    }
    // Html falls out of the switch to here.
    return readHtml(text.source);
}

} // namespace Velt
