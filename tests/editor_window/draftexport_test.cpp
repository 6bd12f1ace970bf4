// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/figure/bankfigure.h"
#include "editor_model/draftexport.h"
#include "editor_model/previewtest.h"
#include "editor_window/carriedprogram.h"
#include "pupil_export/carriedpayload.h"
#include "quiz_session/figurecache.h"
#include "support/editorfixture.h"
#include "support/filecontent.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The file a .deb installs at `path`, as dpkg-deb unpacks it.
QByteArray packaged(const QString &deb, const QString &path)
{
    // The folder is removed when the function returns, so the file is read before that.
    const QTemporaryDir root;
    QProcess unpack;
    unpack.start(u"dpkg-deb"_s, { u"--extract"_s, deb, root.path() });
    // waitForFinished(-1) waits with no time limit. A dpkg-deb that fails or exits nonzero gives
    // empty bytes, and those never equal a non-empty carried tree.
    if (!unpack.waitForFinished(-1) || unpack.exitCode() != 0)
        return QByteArray();
    return fileContent(QDir(root.path()).filePath(path));
}

// One test, edited and not saved, with a figure: what the preview mounts,
// what the exported program and the package's program carry and what a
// folder of it carries are the same bytes, and the figure is shown with the
// pixels of the teacher's JPEG.
TEST(OneCarriedTest, IsWhatThePreviewTheProgramAndThePackageCarry)
{
    EditorFixture::OpenTest test;
    ASSERT_TRUE(test.model.setTitle(u"Непрочетено от диска"_s));
    const BankFile bank = test.model.bankFile();
    // The tree built from the unsaved bank is the reference that the other four paths must match.
    const QByteArray carried = carriedPayload(bank).tree;
    ASSERT_FALSE(carried.isEmpty());
    const QString player = QStringLiteral(VELT_PLAYER_PATH);
    // The offset is found in the built player, because an export fills the section in its copy at
    // the same offset.
    const qsizetype section = emptySectionAt(fileContent(player));
    ASSERT_GE(section, 0);

    const PreviewLoad preview = loadPreview(bank);
    ASSERT_NE(preview.load.bank, nullptr) << preview.load.faults.join(u'\n').toStdString();
    EXPECT_EQ(preview.mount->tree(), carried);

    QTemporaryDir out;
    const QString program = out.filePath(u"drobi"_s);
    const PupilExport exported = exportTestInMemory(bank, player, program);
    ASSERT_TRUE(exported.faults.isEmpty()) << exported.faults.join(u'\n').toStdString();
    EXPECT_EQ(carriedBy(fileContent(program), section), carried);

    const PackageExport package = exportPackageInMemory(bank, player, out.path(), u"drobi"_s);
    ASSERT_TRUE(package.faults.isEmpty()) << package.faults.join(u'\n').toStdString();
    // The package installs the program at usr/bin/velt-<name>, here velt-drobi.
    EXPECT_EQ(carriedBy(packaged(package.debPath, u"usr/bin/velt-drobi"_s), section), carried);

    const QTemporaryDir saved;
    ASSERT_EQ(test.model.save(saved.path()), QString());
    // This tree is read back from the folder on disk, not from the model.
    EXPECT_EQ(carriedPayloadOfFolder(saved.path()).tree, carried);

    const int q = EditorFixture::kFigureQuestion;
    const Question &drawn = preview.load.bank->questions().at(q);
    // The cache reads the figure from the preview's mounted folder, so the pixels shown must equal
    // those decoded from the teacher's own bytes.
    FigureCache shown(preview.load.bank->folder(), static_cast<int>(preview.load.bank->questions().size()));
    const QImage pixels = shown.figure(q, drawn);
    ASSERT_FALSE(pixels.isNull());
    EXPECT_EQ(pixels, decodeFigure(bank.questions.at(q).figureBytes));
}

TEST(ExportInMemory, MakesTheProgramOfTheEditsWithoutSavingThem)
{
    EditorFixture::OpenTest test;
    // The bank.json held before the edit, so the test can show that exporting did not write the
    // edit to disk.
    const QByteArray saved = fileContent(test.folder() + u"/bank.json"_s);
    ASSERT_TRUE(test.model.setTitle(u"Непрочетено от диска"_s));
    QTemporaryDir out;
    const QString program = out.filePath(u"дроби"_s);

    const PupilExport result
        = exportTestInMemory(test.model.bankFile(), QStringLiteral(VELT_PLAYER_PATH), program);

    EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    const QByteArray player = fileContent(QStringLiteral(VELT_PLAYER_PATH));
    EXPECT_TRUE(
        carriedBy(fileContent(program), emptySectionAt(player)).contains(u"Непрочетено от диска"_s.toUtf8()));
    EXPECT_EQ(fileContent(test.folder() + u"/bank.json"_s), saved);
    EXPECT_EQ(test.model.folder(), test.folder());
    EXPECT_TRUE(test.model.isModified());
}

TEST(ExportInMemory, RefusesATestWithFaultsAndWritesNothing)
{
    EditorFixture::OpenTest test;
    // An empty answer is a fault that blocks export.
    ASSERT_TRUE(test.model.setAnswerText(0, 0, QString()));
    QTemporaryDir out;
    const QString program = out.filePath(u"дроби"_s);

    const PupilExport result
        = exportTestInMemory(test.model.bankFile(), QStringLiteral(VELT_PLAYER_PATH), program);

    // The export refuses with exactly the model's own list of blockers.
    EXPECT_EQ(result.faults, test.model.exportBlockers());
    EXPECT_FALSE(QFileInfo::exists(program));
}

TEST(ExportInMemory, MakesThePackageOfTheEditsWithoutSavingThem)
{
    EditorFixture::OpenTest test;
    const QByteArray saved = fileContent(test.folder() + u"/bank.json"_s);
    ASSERT_TRUE(test.model.setTitle(u"Непрочетено от диска"_s));
    QTemporaryDir out;

    const PackageExport result = exportPackageInMemory(
        test.model.bankFile(), QStringLiteral(VELT_PLAYER_PATH), out.path(), u"drobi"_s);

    ASSERT_TRUE(result.faults.isEmpty()) << result.faults.join(u'\n').toStdString();
    // Only the .deb is left in the output folder, and no other file is.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList { QFileInfo(result.debPath).fileName() });
    QProcess field;
    // dpkg-deb --field prints the named control fields; the package name comes from "drobi", and
    // the description carries the edited title.
    field.start(u"dpkg-deb"_s, { u"--field"_s, result.debPath, u"Package"_s, u"Description"_s });
    // Without an argument, waitForFinished gives up after Qt's default of 30 seconds.
    ASSERT_TRUE(field.waitForFinished());
    const QString control = QString::fromUtf8(field.readAllStandardOutput());
    EXPECT_TRUE(control.contains(u"Package: velt-drobi"_s)) << control.toStdString();
    EXPECT_TRUE(control.contains(u"Непрочетено от диска"_s)) << control.toStdString();
    EXPECT_EQ(fileContent(test.folder() + u"/bank.json"_s), saved);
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
    // A refused package leaves the output folder empty.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

} // namespace

} // namespace Velt
