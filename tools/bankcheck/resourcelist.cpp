#include "resourcelist.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

bool writeResourceList(const QString &path, const QList<ResourceFile> &files)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The writer escapes what XML would misread in a folder's name (&, <).
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("RCC"));
    xml.writeStartElement(QStringLiteral("qresource"));
    xml.writeAttribute(QStringLiteral("prefix"), QStringLiteral("/bank"));
    for (const ResourceFile &entry : files) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("alias"), entry.name);
        xml.writeCharacters(QFileInfo(entry.source).absoluteFilePath());
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return !xml.hasError() && file.commit();
}
