// SPDX-License-Identifier: GPL-3.0-or-later
// What the three writers of a teacher's work (the pupil's program, its
// package and the saved test) do with whatever stands where they write: a
// regular file is replaced, anything else is refused, and nothing outside
// the output folder changes.
#include "bank/bankwriter.h"
#include "player/carriedsection.h"
#include "pupil_export/pupilexport.h"
#include "pupil_export/pupilpackage.h"
#include "support/bankfixture.h"
#include "support/filecontent.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

constexpr const char *kOldBytes = "what the teacher had there";

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// What an entry is as lstat sees it, without following a link: its kind and
// its bytes, its target, its device or its own entries.
QString entryOf(const QString &path)
{
    struct stat entry = {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &entry) != 0)
        return u"missing"_s;
    if (S_ISREG(entry.st_mode))
        return u"file %1 %2"_s
            .arg(QString::fromLatin1(
                QCryptographicHash::hash(fileContent(path), QCryptographicHash::Sha256).toHex()))
            .arg(entry.st_mode & 07777, 0, 8);
    if (S_ISLNK(entry.st_mode))
        return u"link to "_s + QFile::symLinkTarget(path);
    if (S_ISDIR(entry.st_mode))
        return u"folder of "_s
            + QDir(path)
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                  .join(u' ');
    if (S_ISCHR(entry.st_mode))
        return u"character device %1:%2"_s.arg(major(entry.st_rdev)).arg(minor(entry.st_rdev));
    if (S_ISFIFO(entry.st_mode))
        return u"fifo"_s;
    return u"something else"_s;
}

// Every entry of a folder, hidden ones, links and special files included.
QMap<QString, QString> snapshot(const QString &folder)
{
    QMap<QString, QString> entries;
    const QDir dir(folder);
    for (const QString &name :
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        entries.insert(name, entryOf(dir.filePath(name)));
    return entries;
}

// A player as fillPlayer takes it: its empty section and nothing else.
QByteArray emptyPlayer()
{
    return QByteArray(CarriedSection::kMarker.data(), CarriedSection::kMarkerSize)
        + QByteArray(CarriedSection::kSize - CarriedSection::kMarkerSize, '\0');
}

// A scratch folder: the output folder, a folder elsewhere for what a link
// or a second name of a file leads to, the test and the player.
class Scratch
{
public:
    Scratch()
        : m_test(Fixture::bank(3))
    {
        QDir(m_root.path()).mkpath(u"out"_s);
        QDir(m_root.path()).mkpath(u"elsewhere"_s);
        putFile(player(), emptyPlayer());
    }
    QString out() const { return m_root.filePath(u"out"_s); }
    QString elsewhere() const { return m_root.filePath(u"elsewhere"_s); }
    QString player() const { return m_root.filePath(u"velt-player"_s); }
    QString test() const { return m_test.path(); }

private:
    QTemporaryDir m_root;
    Fixture::Folder m_test;
};

struct Written
{
    QStringList faults;
    // The file written, where the writer tells it.
    QString path;
};

struct WriterCase
{
    const char *name;
    // The names in `folder` that the writer may write: a package's name
    // holds the second of its export, so every name of the next half
    // minute is taken.
    std::function<QStringList(const QString &folder)> targets;
    std::function<Written(const Scratch &, const QString &folder)> write;
    // The permissions of what it writes over a file that had `old`.
    std::function<mode_t(mode_t old)> mode;
};

const WriterCase kProgram { "Program",
    [](const QString &folder) { return QStringList { QDir(folder).filePath(u"pupil"_s) }; },
    [](const Scratch &scratch, const QString &folder) {
        const QString path = QDir(folder).filePath(u"pupil"_s);
        return Written {
            exportPupilProgram(carriedPayloadOfFolder(scratch.test()), scratch.player(), path).faults, path
        };
    },
    [](mode_t) -> mode_t { return 0755; } };

QString architecture()
{
    QFile file(u":/package/architecture"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

const WriterCase kPackage { "Package",
    [](const QString &folder) {
        QStringList names;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int second = -1; second <= 30; ++second)
            names << QDir(folder).filePath(
                u"velt-ugli_%1_%2.deb"_s.arg(packageVersion(now.addSecs(second)), architecture()));
        return names;
    },
    [](const Scratch &scratch, const QString &folder) {
        const PackageExport result
            = exportPupilPackage(carriedPayloadOfFolder(scratch.test()), scratch.player(), folder, u"ugli"_s);
        return Written { result.faults, result.debPath };
    },
    [](mode_t) -> mode_t { return 0644; } };

const WriterCase kSavedTest { "SavedTest",
    [](const QString &folder) { return QStringList { QDir(folder).filePath(kBankFileName) }; },
    [](const Scratch &, const QString &folder) {
        const QString fault = writeBankFolder(Fixture::bank(3), folder);
        return Written { fault.isEmpty() ? QStringList() : QStringList { fault },
            QDir(folder).filePath(kBankFileName) };
    },
    // A saved test keeps the permissions its teacher gave the file.
    [](mode_t old) { return old; } };

struct TargetCase
{
    const char *name;
    // Puts the thing at `path`; what it leads to goes into `elsewhere`. False
    // when this machine cannot make it.
    std::function<bool(const QString &path, const QString &elsewhere, int index)> plant;
    // Part of the fault; empty when the target is written.
    const char *told;
};

const TargetCase kTargets[] = {
    { "RegularFile",
        [](const QString &path, const QString &elsewhere, int index) {
            putFile(path, kOldBytes);
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // A second name of the same file, outside the output folder.
            const QString second = QDir(elsewhere).filePath(u"second-name-%1"_s.arg(index));
            return ::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()) == 0;
        },
        "" },
    { "LinkToAFile",
        [](const QString &path, const QString &elsewhere, int index) {
            const QString victim = QDir(elsewhere).filePath(u"victim-%1"_s.arg(index));
            putFile(victim, kOldBytes);
            return QFile::link(victim, path);
        },
        "на това място има символна връзка" },
    { "DanglingLink",
        [](const QString &path, const QString &elsewhere, int index) {
            return QFile::link(QDir(elsewhere).filePath(u"not-yet-%1"_s.arg(index)), path);
        },
        "на това място има символна връзка" },
    { "Fifo",
        [](const QString &path, const QString &, int) {
            return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
        },
        "на това място има именуван канал" },
    // /dev/null's own numbers, where root may make a node.
    { "DeviceNode",
        [](const QString &path, const QString &, int) {
            return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        },
        "на това място има устройство" },
    { "Folder",
        [](const QString &path, const QString &, int) {
            return QDir().mkdir(path) && QFile(QDir(path).filePath(u"inside"_s)).open(QIODevice::WriteOnly);
        },
        "на това място има папка" },
};

class OutputTarget : public ::testing::TestWithParam<std::tuple<WriterCase, TargetCase>>
{
};

TEST_P(OutputTarget, IsReplacedWhenARegularFileAndElseRefusedAndLeftAlone)
{
    const auto &[writer, target] = GetParam();
    const Scratch scratch;
    const QStringList targets = writer.targets(scratch.out());
    for (int index = 0; index < targets.size(); ++index) {
        if (!target.plant(targets.at(index), scratch.elsewhere(), index))
            GTEST_SKIP() << "this machine cannot make a " << target.name;
    }
    const QMap<QString, QString> out = snapshot(scratch.out());
    const QMap<QString, QString> elsewhere = snapshot(scratch.elsewhere());

    const Written written = writer.write(scratch, scratch.out());

    EXPECT_EQ(snapshot(scratch.elsewhere()), elsewhere);
    QMap<QString, QString> changed = snapshot(scratch.out());
    if (*target.told == '\0') {
        ASSERT_TRUE(written.faults.isEmpty()) << written.faults.join(u'\n').toStdString();
        ASSERT_TRUE(targets.contains(written.path)) << written.path.toStdString();
        const QString name = QFileInfo(written.path).fileName();
        EXPECT_NE(changed.value(name), out.value(name));
        struct stat file = {};
        ASSERT_EQ(::lstat(QFile::encodeName(written.path).constData(), &file), 0);
        EXPECT_TRUE(S_ISREG(file.st_mode));
        EXPECT_EQ(file.st_mode & 07777, writer.mode(0600));
        EXPECT_NE(fileContent(written.path), kOldBytes);
        changed.insert(name, out.value(name));
    } else {
        ASSERT_EQ(written.faults.size(), 1) << written.faults.join(u'\n').toStdString();
        const QString fault = written.faults.constFirst();
        EXPECT_TRUE(fault.contains(QString::fromUtf8(target.told))) << fault.toStdString();
        // The file is named, beside its folder where the saved test tells
        // the name alone.
        const bool named = std::any_of(targets.cbegin(), targets.cend(),
            [&fault](const QString &path) { return fault.contains(QFileInfo(path).fileName()); });
        EXPECT_TRUE(named) << fault.toStdString();
    }
    // Nothing else in the folder, and no file left of the attempt.
    EXPECT_EQ(changed, out);
}

INSTANTIATE_TEST_SUITE_P(Writers, OutputTarget,
    ::testing::Combine(::testing::Values(kProgram, kPackage, kSavedTest), ::testing::ValuesIn(kTargets)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + '_' + std::get<1>(info.param).name;
    });

class UnwritableFolder : public ::testing::TestWithParam<WriterCase>
{
};

// Root writes where permissions say no; nobody writes into /proc.
TEST_P(UnwritableFolder, IsToldAndGetsNothing)
{
    const Scratch scratch;
    const bool root = ::geteuid() == 0;
    const QString folder = root ? u"/proc"_s : scratch.out();
    if (!root) {
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    const Written written = GetParam().write(scratch, folder);
    ASSERT_EQ(written.faults.size(), 1);
    EXPECT_TRUE(written.faults.constFirst().contains(u"няма право за писане в папката „%1“"_s.arg(folder)))
        << written.faults.constFirst().toStdString();
    for (const QString &target : GetParam().targets(folder))
        EXPECT_FALSE(QFileInfo::exists(target)) << target.toStdString();
    if (!root) {
        EXPECT_EQ(snapshot(folder), (QMap<QString, QString> {}));
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, UnwritableFolder, ::testing::Values(kProgram, kPackage, kSavedTest),
    [](const auto &info) { return std::string(info.param.name); });

// As the red team found it: run as root, the export turned /dev/null into
// the program.
TEST(OutputTargets, DevNullIsRefusedAndStaysTheDevice)
{
    const Scratch scratch;
    const PupilExport result
        = exportPupilProgram(carriedPayloadOfFolder(scratch.test()), scratch.player(), u"/dev/null"_s);
    EXPECT_EQ(result.faults,
        QStringList { u"Програмата с теста не може да се запише в „/dev/null“: на това място има устройство, "
                      "а не обикновен файл."_s });
    EXPECT_EQ(entryOf(u"/dev/null"_s), u"character device 1:3"_s);
    EXPECT_EQ(QDir(u"/dev"_s).entryList({ u".null*"_s }, QDir::AllEntries | QDir::Hidden | QDir::System),
        QStringList());
}

} // namespace

} // namespace Velt
