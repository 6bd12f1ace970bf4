// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/recenttests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Test folders in a temporary folder, and the editor's settings in an ini
// file beside them.
class RecentTestsTest : public ::testing::Test
{
protected:
    QString folder(const QString &name)
    {
        const QString path = QDir(m_dir.path()).filePath(name);
        QDir().mkpath(path);
        return QFileInfo(path).canonicalFilePath();
    }

    QString settingsFile() const { return QDir(m_dir.path()).filePath(u"velt-editor.ini"_s); }

    QTemporaryDir m_dir;
    QSettings settings { settingsFile(), QSettings::IniFormat };
    RecentTests recent { settings, u"recentTests"_s };
};

TEST_F(RecentTestsTest, AreListedMostRecentFirstEachOnce)
{
    const QString a = folder(u"Тест А"_s);
    const QString b = folder(u"b"_s);
    recent.add(a);
    recent.add(b);
    EXPECT_EQ(recent.folders(), (QStringList { b, a }));
    recent.add(a);
    EXPECT_EQ(recent.folders(), (QStringList { a, b }));
}

TEST_F(RecentTestsTest, KnowAFolderByAnotherPath)
{
    const QString a = folder(u"a"_s);
    recent.add(a);
    recent.add(a + u"/../a/."_s);
    const QString link = QDir(m_dir.path()).filePath(u"link"_s);
    ASSERT_TRUE(QFile::link(a, link));
    recent.add(link);
    EXPECT_EQ(recent.folders(), QStringList { a });
}

TEST_F(RecentTestsTest, KeepTheLatestEight)
{
    QStringList added;
    for (int n = 1; n <= 10; ++n) {
        added.prepend(folder(u"test%1"_s.arg(n)));
        recent.add(added.front());
    }
    EXPECT_EQ(recent.folders(), added.first(RecentTests::kMaxFolders));
}

// A folder that is gone is not offered. It may come back (a memory stick
// plugged in again) until another folder is added.
TEST_F(RecentTestsTest, LeaveOutFoldersThatAreGone)
{
    const QString a = folder(u"a"_s);
    const QString stick = folder(u"stick"_s);
    recent.add(stick);
    recent.add(a);
    ASSERT_TRUE(QDir(stick).removeRecursively());
    EXPECT_EQ(recent.folders(), QStringList { a });
    folder(u"stick"_s);
    EXPECT_EQ(recent.folders(), (QStringList { a, stick }));

    ASSERT_TRUE(QDir(stick).removeRecursively());
    const QString b = folder(u"b"_s);
    recent.add(b);
    folder(u"stick"_s);
    EXPECT_EQ(recent.folders(), (QStringList { b, a }));
}

TEST_F(RecentTestsTest, TakeNoFolderThatIsNotThere)
{
    recent.add(QDir(m_dir.path()).filePath(u"няма"_s));
    recent.add(settingsFile());
    recent.add(QString());
    EXPECT_TRUE(recent.folders().isEmpty());
}

// The settings file keeps a list of one as a text, and splits a text at its
// commas: a folder's name may have them.
TEST_F(RecentTestsTest, AreThereInTheNextRun)
{
    const QString a = folder(u"Ъгли, 7 клас"_s);
    const QString b = folder(u"b"_s);
    const auto nextRun = [this] {
        settings.sync();
        QSettings file(settingsFile(), QSettings::IniFormat);
        return RecentTests(file, u"recentTests"_s).folders();
    };
    recent.add(a);
    EXPECT_EQ(nextRun(), QStringList { a });
    recent.add(b);
    EXPECT_EQ(nextRun(), (QStringList { b, a }));
}

TEST_F(RecentTestsTest, AreCleared)
{
    recent.add(folder(u"a"_s));
    recent.clear();
    EXPECT_TRUE(recent.folders().isEmpty());
    settings.sync();
    QSettings nextRun(settingsFile(), QSettings::IniFormat);
    EXPECT_TRUE(RecentTests(nextRun, u"recentTests"_s).folders().isEmpty());
}

} // namespace

} // namespace Velt
