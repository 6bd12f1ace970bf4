// SPDX-License-Identifier: GPL-3.0-or-later
#include "depfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Blanks would split a path in two and "#" would start a comment; "$" is
// doubled as make expects.
QByteArray escaped(const QString &path)
{
    QByteArray out;
    for (const char byte : path.toUtf8()) {
        if (byte == ' ' || byte == '#')
            out += '\\';
        else if (byte == '$')
            out += '$';
        out += byte;
    }
    return out;
}

} // namespace

bool writeDepfile(const QString &path, const QString &target, const QString &folder, const QStringList &files)
{
    const QString link = path + u".folder"_s;
    QFile::remove(link);
    if (!QFile::link(QDir(folder).absolutePath(), link))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray rule = escaped(target) + ": \\\n  " + escaped(link);
    const QDir linked(link);
    for (const QString &name : files)
        rule += " \\\n  " + escaped(linked.filePath(name));
    file.write(rule + '\n');
    return file.commit();
}

} // namespace Velt
