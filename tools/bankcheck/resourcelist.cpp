// SPDX-License-Identifier: GPL-3.0-or-later
#include "resourcelist.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace Velt {

using namespace Qt::StringLiterals;

bool writeResourceList(const QString &path, const QList<ResourceFile> &files)
{
    // QSaveFile replaces `path` only at commit, so a failed write never leaves half a list behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The writer escapes what XML would misread in a folder's name (&, <).
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartElement(u"RCC"_s);
    xml.writeStartElement(u"qresource"_s);
    // Each file is aliased to its bank name under :/bank, so the program finds it by that name
    // whatever its source path is.
    xml.writeAttribute(u"prefix"_s, u"/bank"_s);
    for (const ResourceFile &entry : files) {
        xml.writeStartElement(u"file"_s);
        xml.writeAttribute(u"alias"_s, entry.name);
        // Absolute, because rcc reads a relative path from the list's own folder.
        xml.writeCharacters(QFileInfo(entry.source).absoluteFilePath());
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    // A writer error returns false before commit, which keeps the earlier file untouched.
    return !xml.hasError() && file.commit();
}

} // namespace Velt
