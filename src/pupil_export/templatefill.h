// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace Velt {

// The kinds of file a teacher's package carries, each with its own way of
// writing a character that would otherwise end or change a value.
enum class TextFormat {
    Plain,
    DesktopEntry,
    Xml,
};

// The kind of file by the name it is written to: .desktop, .xml, or plain.
TextFormat textFormatOf(const QString &fileName);

// The value as the file format reads it back unchanged.
QString escapedFor(TextFormat format, const QString &value);

struct FilledTemplate
{
    QString text;
    // Placeholders that no value fills: a misspelt one stops the build
    // instead of reaching a menu.
    QStringList unknown;
};

// Replaces every @KEY@ of the template by its value, escaped for the format.
// A value is written as it is: an @KEY@ within it stays text.
FilledTemplate fillTemplate(const QString &text, const QHash<QString, QString> &values, TextFormat format);

} // namespace Velt
