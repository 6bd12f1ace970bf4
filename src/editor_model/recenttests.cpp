// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/recenttests.h"

#include <QFileInfo>

namespace Velt {

namespace {

// Empty for a folder that does not exist.
QString existingFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

} // namespace

RecentTests::RecentTests(QSettings &settings, const QString &key)
    : m_settings(settings)
    , m_key(key)
{
}

void RecentTests::add(const QString &folder)
{
    const QString added = existingFolder(folder);
    if (added.isEmpty())
        return;
    // The added folder goes first, followed by earlier entries in their stored order, without
    // duplicates or missing folders, until kMaxFolders is reached. Older entries are canonicalized
    // again, so two paths to one folder merge.
    QStringList kept { added };
    for (const QString &path : stored()) {
        const QString existing = existingFolder(path);
        if (!existing.isEmpty() && !kept.contains(existing) && kept.size() < kMaxFolders)
            kept << existing;
    }
    m_settings.setValue(m_key, kept);
}

QStringList RecentTests::folders() const
{
    QStringList existing;
    for (const QString &path : stored()) {
        // Paths are returned as stored, and add() stored them in canonical form; nothing is
        // rewritten here.
        if (QFileInfo(path).isDir())
            existing << path;
    }
    return existing;
}

void RecentTests::clear()
{
    // clear() removes the key itself, so stored() then reads an empty list.
    m_settings.remove(m_key);
}

QStringList RecentTests::stored() const
{
    return m_settings.value(m_key).toStringList();
}

} // namespace Velt
