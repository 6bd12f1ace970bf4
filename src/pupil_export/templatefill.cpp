// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/templatefill.h"

#include <QRegularExpression>

namespace Velt {

using namespace Qt::StringLiterals;

// Matches the suffix case-sensitively, so "menu.XML" or "app.Desktop" is treated as plain text.
TextFormat textFormatOf(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".desktop")))
        return TextFormat::DesktopEntry;
    if (fileName.endsWith(QLatin1String(".xml")))
        return TextFormat::Xml;
    return TextFormat::Plain;
}

QString escapedFor(TextFormat format, const QString &value)
{
    switch (format) {
    // Each backslash, line feed, tab and carriage return becomes a backslash and a letter, and
    // everything else passes unchanged. For example, a value of a, line feed, b is written as the
    // four characters a\nb.
    case TextFormat::DesktopEntry: {
        QString escaped;
        for (const QChar c : value) {
            if (c == u'\\')
                escaped += QLatin1String("\\\\");
            else if (c == u'\n')
                escaped += QLatin1String("\\n");
            else if (c == u'\t')
                escaped += QLatin1String("\\t");
            else if (c == u'\r')
                escaped += QLatin1String("\\r");
            else
                escaped += c;
        }
        return escaped;
    }
    case TextFormat::Xml:
        // Replaces <, >, & and the double quote with entities, so a title such as "A & B" cannot
        // end an element or an attribute.
        return value.toHtmlEscaped();
    case TextFormat::Plain:
        break;
    }
    // Plain values, and any format the switch does not name, come back exactly as given.
    return value;
}

FilledTemplate fillTemplate(const QString &text, const QHash<QString, QString> &values, TextFormat format)
{
    // Only capital Latin letters and underscores may stand between the at signs, so "@key@" or
    // "@A1@" stays as written and is not listed as unknown.
    static const QRegularExpression placeholder(u"@([A-Z_]+)@"_s);
    FilledTemplate filled;
    qsizetype copied = 0;
    // `copied` marks where the last placeholder ended. For example, "Name=@TITLE@ (@X@)" with only
    // TITLE given yields "Name=<title> (@X@)" and unknown ["X"].
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        const QString key = match.captured(1);
        filled.text += text.mid(copied, match.capturedStart() - copied);
        if (values.contains(key)) {
            filled.text += escapedFor(format, values.value(key));
        } else {
            // An unfilled placeholder is kept whole, and its key is listed once, in the order it
            // first appears.
            filled.text += match.captured();
            if (!filled.unknown.contains(key))
                filled.unknown << key;
        }
        copied = match.capturedEnd();
    }
    filled.text += text.mid(copied);
    return filled;
}

} // namespace Velt
