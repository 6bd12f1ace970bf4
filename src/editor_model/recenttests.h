// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace Velt {

// The test folders the teacher opened or saved last, most recent first, each
// once, kept in the settings under one key so that the File menu offers them
// again in the next run.
class RecentTests
{
public:
    static constexpr int kMaxFolders = 8;

    RecentTests(QSettings &settings, const QString &key);

    // Puts an existing folder first; the same folder reached by another path
    // (a link, a trailing "/.") is the same entry. Folders gone from the disk
    // are forgotten, and the oldest beyond kMaxFolders.
    void add(const QString &folder);
    // The folders that still exist. One that does not, on a memory stick not
    // plugged in, say, is left out but kept until the next add().
    QStringList folders() const;
    void clear();

private:
    QStringList stored() const;

    QSettings &m_settings;
    QString m_key;
};

} // namespace Velt
