#pragma once

#include <QString>
#include <QStringList>

// The resource list rcc compiles a checked bank from: the named files of the
// folder under ":/bank", by their names in the folder. The file is replaced
// whole or not at all; false when it could not be written.
bool writeResourceList(const QString &path, const QString &folder, const QStringList &files);
