#include "resourcelist.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamWriter>

bool writeResourceList(const QString &path, const QString &folder, const QStringList &files)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QDir dir(folder);
    // The writer escapes what XML would misread in a folder's name (&, <).
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("RCC"));
    xml.writeStartElement(QStringLiteral("qresource"));
    xml.writeAttribute(QStringLiteral("prefix"), QStringLiteral("/bank"));
    for (const QString &name : files) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("alias"), name);
        xml.writeCharacters(dir.absoluteFilePath(name));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return !xml.hasError() && file.commit();
}
