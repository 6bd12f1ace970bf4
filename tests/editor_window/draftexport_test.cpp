// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/editorfixture.h"
#include "editor_window/draftexport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

TEST(ExportInMemory, MakesTheProgramOfTheEditsWithoutSavingThem)
{
    EditorFixture::OpenTest test;
    const QByteArray saved = EditorFixture::fileContent(test.folder() + u"/bank.json"_s);
    ASSERT_TRUE(test.model.setTitle(u"Непрочетено от диска"_s));
    QTemporaryDir out;
    const QString program = out.filePath(u"дроби"_s);

    const PupilExport result
        = exportTestInMemory(test.model.bankFile(), QStringLiteral(VELT_PLAYER_PATH), program);

    EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_TRUE(EditorFixture::fileContent(program).contains(u"Непрочетено от диска"_s.toUtf8()));
    EXPECT_EQ(EditorFixture::fileContent(test.folder() + u"/bank.json"_s), saved);
    EXPECT_EQ(test.model.folder(), test.folder());
    EXPECT_TRUE(test.model.isModified());
}

TEST(ExportInMemory, RefusesATestWithFaultsAndWritesNothing)
{
    EditorFixture::OpenTest test;
    ASSERT_TRUE(test.model.setAnswerText(0, 0, QString()));
    QTemporaryDir out;
    const QString program = out.filePath(u"дроби"_s);

    const PupilExport result
        = exportTestInMemory(test.model.bankFile(), QStringLiteral(VELT_PLAYER_PATH), program);

    EXPECT_EQ(result.faults, test.model.exportBlockers());
    EXPECT_FALSE(QFileInfo::exists(program));
}

TEST(ExportInMemory, MakesThePackageOfTheEditsWithoutSavingThem)
{
    EditorFixture::OpenTest test;
    const QByteArray saved = EditorFixture::fileContent(test.folder() + u"/bank.json"_s);
    ASSERT_TRUE(test.model.setTitle(u"Непрочетено от диска"_s));
    QTemporaryDir out;

    const PackageExport result = exportPackageInMemory(
        test.model.bankFile(), QStringLiteral(VELT_PLAYER_PATH), out.path(), u"drobi"_s);

    ASSERT_TRUE(result.faults.isEmpty()) << result.faults.join(u'\n').toStdString();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList { QFileInfo(result.debPath).fileName() });
    QProcess field;
    field.start(u"dpkg-deb"_s, { u"--field"_s, result.debPath, u"Package"_s, u"Description"_s });
    ASSERT_TRUE(field.waitForFinished());
    const QString control = QString::fromUtf8(field.readAllStandardOutput());
    EXPECT_TRUE(control.contains(u"Package: velt-drobi"_s)) << control.toStdString();
    EXPECT_TRUE(control.contains(u"Непрочетено от диска"_s)) << control.toStdString();
    EXPECT_EQ(EditorFixture::fileContent(test.folder() + u"/bank.json"_s), saved);
    EXPECT_TRUE(test.model.isModified());
}

TEST(ExportInMemory, RefusesAPackageOfATestWithFaultsAndWritesNothing)
{
    EditorFixture::OpenTest test;
    ASSERT_TRUE(test.model.setAnswerText(0, 0, QString()));
    QTemporaryDir out;

    const PackageExport result = exportPackageInMemory(
        test.model.bankFile(), QStringLiteral(VELT_PLAYER_PATH), out.path(), u"drobi"_s);

    EXPECT_EQ(result.faults, test.model.exportBlockers());
    EXPECT_TRUE(result.debPath.isEmpty());
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

} // namespace

} // namespace Velt
