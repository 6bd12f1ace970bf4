// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/pupilpackage.h"

#include "support/bankfixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

struct TitleRow
{
    const char *title;
    const char *name;
};

class NameFromTitle : public ::testing::TestWithParam<TitleRow>
{
};

// Both sides are decoded from UTF-8, so the expected name compares exactly as a QString. A title
// that yields nothing must give an empty string.
TEST_P(NameFromTitle, WritesTheTitleInLatinLetters)
{
    EXPECT_EQ(nameFromTitle(QString::fromUtf8(GetParam().title)), QString::fromUtf8(GetParam().name));
}

// "  Тест №7 – 5.А клас!  " traces the cleanup: the outer spaces are dropped and № becomes "no".
// Each run of spaces and punctuation between letters becomes one hyphen, so "5.А" gives "5-a".
// Capitals are lowered, as in "ЩАСТЛИВА ЮЛИЯ", and Latin letters lose their marks, so "Café Über"
// gives "cafe-uber".
INSTANTIATE_TEST_SUITE_P(Titles, NameFromTitle,
    ::testing::Values(TitleRow { "Ъгли в триъгълника", "agli-v-triagalnika" },
        TitleRow { "Износен тест по геометрия", "iznosen-test-po-geometria" },
        // -ия is -ia at a word's end only.
        TitleRow { "История и биология, приятели", "istoria-i-biologia-priyateli" },
        TitleRow { "Жаба цар чучулига шега щъркел ьо юла ябълка йод",
            "zhaba-tsar-chuchuliga-shega-shtarkel-yo-yula-yabalka-yod" },
        TitleRow { "ЩАСТЛИВА ЮЛИЯ", "shtastliva-yulia" },
        TitleRow { "  Тест №7 – 5.А клас!  ", "test-no7-5-a-klas" },
        TitleRow { "Café Über 2", "cafe-uber-2" },
        // Nothing that a package name takes.
        TitleRow { "Γεωμετρία ★", "" }, TitleRow { "?! …", "" }));

// One candidate name, with taken true when testNameFault should accept it by returning an empty
// fault text.
struct NameRow
{
    const char *name;
    bool taken;
};

class TestName : public ::testing::TestWithParam<NameRow>
{
};

TEST_P(TestName, TakesWhatADebianPackageNameTakes)
{
    const QString name = QString::fromUtf8(GetParam().name);
    // The fault text is printed on failure, so an accepted-by-mistake or refused-by-mistake name
    // shows its message.
    EXPECT_EQ(testNameFault(name).isEmpty(), GetParam().taken) << testNameFault(name).toStdString();
}

// Lowercase Latin letters, digits and single inner hyphens pass. Capitals, hyphens at either end
// or doubled, Cyrillic, underscores and dots are refused.
INSTANTIATE_TEST_SUITE_P(Names, TestName,
    ::testing::Values(NameRow { "ugli", true }, NameRow { "7a-ugli", true }, NameRow { "editor-2", true },
        NameRow { "", false }, NameRow { "Ugli", false }, NameRow { "ugli-", false },
        NameRow { "-ugli", false }, NameRow { "a--b", false }, NameRow { "ъгли", false },
        NameRow { "a_b", false }, NameRow { "a.b", false },
        // velt-editor is the editor's own program.
        NameRow { "editor", false }));

// The fault text names the cause: the Cyrillic name gets the rule about lowercase Latin letters,
// and "editor" is told the program name it would clash with.
TEST(TestName, SaysWhichCharactersItTakes)
{
    EXPECT_TRUE(testNameFault(u"Ъгли"_s).contains(u"малки латински букви"_s));
    EXPECT_TRUE(testNameFault(u"editor"_s).contains(u"velt-editor"_s));
}

// A name of Latin letters alone said nothing of its length, and its package
// then failed for a reason that was not its name's.
TEST(TestName, SaysANameIsTooLongAndWhatTheLimitIs)
{
    // The boundary is exact: kMaxTestNameLength characters pass and one more fails. The
    // 300-character case pins the whole message, which reports the given length and a limit of
    // 200.
    EXPECT_EQ(testNameFault(QString(kMaxTestNameLength, u'a')), QString());
    EXPECT_EQ(testNameFault(QString(300, u'a')).toStdString(),
        "Името на теста е дълго 300 знака, а може да е най-много 200 знака.");
    EXPECT_FALSE(testNameFault(QString(kMaxTestNameLength + 1, u'a')).isEmpty());
}

// dpkg's own comparison, as it decides an upgrade.
bool dpkgTakesAsNewer(const QString &newer, const QString &older)
{
    // QProcess::execute returns dpkg's exit code, and --compare-versions exits 0 only when the
    // relation holds. If dpkg cannot start or crashes, the result is negative and the helper says
    // false.
    return QProcess::execute(u"dpkg"_s, { u"--compare-versions"_s, newer, u"gt"_s, older }) == 0;
}

TEST(PackageVersion, IsTheExportTimeInUtcAfterVeltsVersion)
{
    // The version is "1.0+" followed by the UTC date and time as YYYYMMDD.HHMMSS, so 12:00:05 on
    // 13 December 2026 gives 1.0+20261213.120005.
    const QDateTime noon(QDate(2026, 12, 13), QTime(12, 0, 5), QTimeZone::utc());
    EXPECT_EQ(packageVersion(noon), u"1.0+20261213.120005"_s);
    // Sofia in winter is two hours ahead.
    EXPECT_EQ(packageVersion(noon.toTimeZone(QTimeZone("Europe/Sofia"))), u"1.0+20261213.120005"_s);
}

TEST(PackageVersion, GrowsWithEveryLaterExportAsDpkgComparesIt)
{
    // 23:59:59 is picked so that one second later rolls the date over to 20261214.000000. That
    // checks that the date part outweighs the time part in dpkg's ordering.
    const QDateTime first(QDate(2026, 12, 13), QTime(23, 59, 59), QTimeZone::utc());
    const QList<QDateTime> later { first.addSecs(1), first.addDays(1), first.addYears(1) };
    for (const QDateTime &when : later) {
        EXPECT_TRUE(dpkgTakesAsNewer(packageVersion(when), packageVersion(first)))
            << packageVersion(when).toStdString();
    }
    // The same test built with `make package`.
    EXPECT_TRUE(dpkgTakesAsNewer(packageVersion(first), u"1.0-1"_s));
}

TEST(ControlText, HasEveryFieldAndTheDescriptionIndented)
{
    ControlFields fields;
    fields.package = u"velt-ugli"_s;
    fields.version = u"1.0+20261213.120005"_s;
    fields.architecture = u"amd64"_s;
    fields.maintainer = u"VELT <velt@velt.example>"_s;
    fields.depends = u"libc6 (>= 2.34), libqt6core6 (>= 6.4)"_s;
    fields.installedKiB = 12345;
    fields.description = u"a test: Ъгли\nFirst line.\n\nAfter an empty line."_s;
    // The expected text fixes the field order and adds Section and Priority, which the fields do
    // not carry. The description is folded: its first line follows "Description:", every later
    // line is indented by one space, and an empty line becomes " .".
    EXPECT_EQ(controlText(fields),
        u"Package: velt-ugli\n"
        "Version: 1.0+20261213.120005\n"
        "Architecture: amd64\n"
        "Maintainer: VELT <velt@velt.example>\n"
        "Installed-Size: 12345\n"
        "Depends: libc6 (>= 2.34), libqt6core6 (>= 6.4)\n"
        "Section: education\n"
        "Priority: optional\n"
        "Description: a test: Ъгли\n"
        " First line.\n"
        " .\n"
        " After an empty line.\n"_s);
}

// One file tree, as paths with byte counts, and the Installed-Size in KiB expected for it.
struct SizeRow
{
    const char *name;
    QList<std::pair<const char *, int>> files;
    qint64 kib;
};

class InstalledSize : public ::testing::TestWithParam<SizeRow>
{
};

TEST_P(InstalledSize, CountsFilesRoundedUpAndTheirFolders)
{
    QList<PackageFile> files;
    for (const auto &[path, bytes] : GetParam().files)
        files.append({ QString::fromLatin1(path), QByteArray(bytes, 'x'), false });
    EXPECT_EQ(installedSizeKiB(files), GetParam().kib);
}

// The expected size is each file's KiB rounded up, plus one KiB for each distinct folder.
// usr/bin/a alone adds usr and usr/bin, so +2, and 2049 bytes round up to 3 while 0 bytes cost 0.
// In SharedFolders, three 10-byte files cost 1 each and usr, usr/bin, usr/share and usr/share/doc
// count once each: 3 + 4.
INSTANTIATE_TEST_SUITE_P(Trees, InstalledSize,
    ::testing::Values(SizeRow { "OneByte", { { "usr/bin/a", 1 } }, 1 + 2 },
        SizeRow { "ExactKiB", { { "usr/bin/a", 2048 } }, 2 + 2 },
        SizeRow { "OneOver", { { "usr/bin/a", 2049 } }, 3 + 2 },
        SizeRow { "Empty", { { "usr/bin/a", 0 } }, 0 + 2 },
        SizeRow { "SharedFolders", { { "usr/bin/a", 10 }, { "usr/bin/b", 10 }, { "usr/share/doc/c", 10 } },
            3 + 4 }),
    [](const auto &info) { return std::string(info.param.name); });

// Decompresses with the system gzip through stdin and stdout. A nonzero exit returns a marker text
// that equals none of the tested inputs, so a refused stream fails the comparison instead of
// passing as empty.
QByteArray gunzipped(const QByteArray &gzip)
{
    QProcess gunzip;
    gunzip.start(u"gzip"_s, { u"-dc"_s });
    gunzip.write(gzip);
    gunzip.closeWriteChannel();
    gunzip.waitForFinished();
    return gunzip.exitCode() == 0 ? gunzip.readAllStandardOutput() : QByteArray("gzip refused it");
}

TEST(Gzipped, IsReadBackByGzip)
{
    // The fixed seed makes the noise the same on every run, so a failure reproduces. Random bytes
    // hardly compress, which tests output about as large as its input.
    std::mt19937 random(23);
    QByteArray noise(200000, '\0');
    std::generate(noise.begin(), noise.end(), [&random] { return char(random()); });
    // The inputs are empty, tiny, highly repetitive and incompressible. The size check then
    // requires 100000 repeated bytes to shrink below 1000.
    for (const QByteArray &bytes : { QByteArray(), QByteArray("man"), QByteArray(100000, 'm'), noise })
        EXPECT_EQ(gunzipped(gzipped(bytes)), bytes) << bytes.size() << " bytes";
    EXPECT_LT(gzipped(QByteArray(100000, 'm')).size(), 1000);
}

TEST(Gzipped, GivesTheSameFileForTheSameText)
{
    // Equal input must give equal bytes, so nothing that changes between calls, such as the
    // current time, may enter the gzip output.
    EXPECT_EQ(gzipped("a man page"), gzipped("a man page"));
}

// The title holds &, < and >, which XML must escape, so each generated format shows whether it
// escapes them. kExported is the same moment used in the version tests.
const QString kTitle = u"Ъгли & <триъгълници>"_s;
const QDateTime kExported(QDate(2026, 12, 13), QTime(12, 0, 5), QTimeZone::utc());

// Returns the content of the first file with that path. When no file has the path, it returns an
// empty array, so a missing file shows up as empty content.
QByteArray contentOf(const QList<PackageFile> &files, const QString &path)
{
    const auto file = std::find_if(
        files.cbegin(), files.cend(), [&path](const PackageFile &f) { return f.path == path; });
    return file == files.cend() ? QByteArray() : file->content;
}

TEST(PackageFiles, AreNamedAfterTheProgramAsATeachersBuildNamesThem)
{
    const QList<PackageFile> files = packageFiles(u"7a-ugli"_s, kTitle, "the program", kExported);
    QStringList paths;
    for (const PackageFile &file : files)
        paths << file.path;
    // Sorted before comparing, since the order packageFiles returns is not part of what is
    // checked.
    paths.sort();
    EXPECT_EQ(paths,
        QStringList({ u"usr/bin/velt-7a-ugli"_s, u"usr/share/applications/velt-7a-ugli.desktop"_s,
            u"usr/share/doc/velt-7a-ugli/README.md"_s, u"usr/share/doc/velt-7a-ugli/changelog.gz"_s,
            u"usr/share/doc/velt-7a-ugli/copyright"_s,
            u"usr/share/icons/hicolor/128x128/apps/velt-7a-ugli.png"_s,
            u"usr/share/icons/hicolor/16x16/apps/velt-7a-ugli.png"_s,
            u"usr/share/icons/hicolor/256x256/apps/velt-7a-ugli.png"_s,
            u"usr/share/icons/hicolor/32x32/apps/velt-7a-ugli.png"_s,
            u"usr/share/icons/hicolor/48x48/apps/velt-7a-ugli.png"_s,
            u"usr/share/icons/hicolor/64x64/apps/velt-7a-ugli.png"_s,
            u"usr/share/icons/hicolor/scalable/apps/velt-7a-ugli.svg"_s,
            u"usr/share/man/man1/velt-7a-ugli.1.gz"_s,
            u"usr/share/metainfo/example.velt.velt_7a_ugli.metainfo.xml"_s }));
    // Every file must have content, and a file is executable exactly when it lies under usr/bin/.
    // Each PNG must begin with the PNG signature.
    for (const PackageFile &file : files) {
        EXPECT_FALSE(file.content.isEmpty()) << file.path.toStdString();
        EXPECT_EQ(file.executable, file.path.startsWith(u"usr/bin/"_s)) << file.path.toStdString();
        if (file.path.endsWith(u".png"_s)) {
            EXPECT_TRUE(file.content.startsWith("\x89PNG")) << file.path.toStdString();
        }
    }
    // The program bytes go in unchanged as the executable.
    EXPECT_EQ(contentOf(files, u"usr/bin/velt-7a-ugli"_s), "the program");
}

TEST(PackageFiles, FillEveryPlaceholderWithTheTitleEscapedForItsFormat)
{
    const QList<PackageFile> files = packageFiles(u"7a-ugli"_s, kTitle, "the program", kExported);
    const QString desktop
        = QString::fromUtf8(contentOf(files, u"usr/share/applications/velt-7a-ugli.desktop"_s));
    // The desktop entry takes the title raw, while the metainfo XML escapes it. The metainfo id
    // turns hyphens into underscores, so velt-7a-ugli becomes velt_7a_ugli.
    EXPECT_TRUE(desktop.contains(u"\nName=Ъгли & <триъгълници>\n"_s)) << desktop.toStdString();
    EXPECT_TRUE(desktop.contains(u"\nExec=velt-7a-ugli\n"_s));
    EXPECT_TRUE(desktop.contains(u"\nIcon=velt-7a-ugli\n"_s));
    const QString metainfo
        = QString::fromUtf8(contentOf(files, u"usr/share/metainfo/example.velt.velt_7a_ugli.metainfo.xml"_s));
    EXPECT_TRUE(metainfo.contains(u"<name>Ъгли &amp; &lt;триъгълници&gt;</name>"_s))
        << metainfo.toStdString();
    EXPECT_TRUE(metainfo.contains(u"<id>example.velt.velt_7a_ugli</id>"_s));
    EXPECT_TRUE(metainfo.contains(u"<launchable type=\"desktop-id\">velt-7a-ugli.desktop</launchable>"_s));
    const QString man
        = QString::fromUtf8(gunzipped(contentOf(files, u"usr/share/man/man1/velt-7a-ugli.1.gz"_s)));
    // The man page upper-cases the name in .TH and writes each hyphen as \-, the roff escape for a
    // literal minus.
    EXPECT_TRUE(man.contains(u".TH VELT\\-7A\\-UGLI 1"_s)) << man.left(300).toStdString();
    EXPECT_TRUE(man.contains(u"velt\\-7a\\-ugli \\- a teacher's multiple-choice test for one pupil"_s));
    EXPECT_TRUE(man.contains(u"/usr/share/doc/velt-7a-ugli/README.md"_s));

    // Any @NAME@ left in the text is a template placeholder that was not filled. The pattern
    // catches every uppercase one in all three texts.
    static const QRegularExpression placeholder(u"@[A-Z_]+@"_s);
    for (const QString &text : { desktop, metainfo, man })
        EXPECT_FALSE(text.contains(placeholder)) << text.toStdString();
}

// What dpkg reads of a changelog file.
QString changelogField(const QByteArray &changelog, const QString &field)
{
    // dpkg-parsechangelog reads a file, so the changelog is written to a temporary folder first. A
    // failed write returns "not written", which matches no expected field.
    QTemporaryDir work;
    const QString path = work.filePath(u"changelog"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(changelog) != changelog.size())
        return u"not written"_s;
    file.close();
    QProcess parse;
    // -S prints only the named field, and the output is trimmed of its newline. If the tool cannot
    // start, the output is empty and the comparison fails.
    parse.start(u"dpkg-parsechangelog"_s, { u"-l"_s, path, u"-S"_s, field });
    parse.waitForFinished();
    return QString::fromUtf8(parse.readAllStandardOutput()).trimmed();
}

TEST(PackageFiles, CarryAChangelogOfTheExportThatDpkgReads)
{
    const QByteArray changelog
        = gunzipped(contentOf(packageFiles(u"7a-ugli"_s, kTitle, "the program", kExported),
            u"usr/share/doc/velt-7a-ugli/changelog.gz"_s));
    EXPECT_EQ(changelogField(changelog, u"Source"_s), u"velt-7a-ugli"_s);
    EXPECT_EQ(changelogField(changelog, u"Version"_s), packageVersion(kExported));
    EXPECT_EQ(changelogField(changelog, u"Maintainer"_s), u"VELT <velt@velt.example>"_s);
    // The changelog's date must be the export moment, compared as seconds since the epoch.
    EXPECT_EQ(changelogField(changelog, u"Timestamp"_s), QString::number(kExported.toSecsSinceEpoch()));
    EXPECT_TRUE(changelogField(changelog, u"Changes"_s).contains(kTitle)) << changelog.toStdString();
}

TEST(PackageDescription, NamesTheTitleAndTheProgram)
{
    const QString description = packageDescription(u"ugli"_s, kTitle);
    EXPECT_TRUE(description.startsWith(u"multiple-choice test for one pupil: Ъгли & <триъгълници>\n"_s))
        << description.toStdString();
    // The description's first line ties the summary to the title, and a later line names the
    // installed program.
    EXPECT_TRUE(description.contains(u"The program velt-ugli installs beside the package velt"_s));
}

// A folder of a bank titled `title`.
Fixture::Folder titled(const QString &title)
{
    QStringList settings = Fixture::settings();
    // The fourth settings entry of the fixture is replaced by the given title; the rest of the
    // settings stay as Fixture::settings() gives them.
    settings[3] = title;
    return Fixture::Folder(Fixture::bank(3, settings));
}

struct RefusalRow
{
    // One refusal: the bank's title, the name given (empty to take it from the title), a piece of
    // the single fault text expected, and whether the refusal asks for a name.
    const char *name;
    const char *title;
    const char *given;
    const char *told;
    bool needsName;
};

class RefusedPackage : public ::testing::TestWithParam<RefusalRow>
{
};

// Refused before dpkg-deb is asked: the player need not be a real one.
TEST_P(RefusedPackage, LeavesNothingInTheFolder)
{
    const Fixture::Folder test = titled(QString::fromUtf8(GetParam().title));
    const QTemporaryDir out;
    const PackageExport result = exportPupilPackage(carriedPayloadOfFolder(test.path()),
        QStringLiteral(VELT_PLAYER_PATH), out.path(), QString::fromUtf8(GetParam().given));
    // No package path and exactly one fault. The output folder must stay empty, hidden entries
    // included, so nothing half-written is left behind.
    EXPECT_TRUE(result.debPath.isEmpty());
    ASSERT_EQ(result.faults.size(), 1);
    EXPECT_TRUE(result.faults.constFirst().contains(QString::fromUtf8(GetParam().told)))
        << result.faults.constFirst().toStdString();
    EXPECT_EQ(result.needsName, GetParam().needsName);
    EXPECT_EQ(
        QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// At namespace scope, so the c_str() pointer stored in a row stays valid while the suite runs.
const std::string kLongName(300, 'a');

// needsName is true for every fault in the name. It is false where the fault lies in the test
// itself, here its missing title.
INSTANTIATE_TEST_SUITE_P(Faults, RefusedPackage,
    ::testing::Values(RefusalRow { "TitleWithoutLatin", "Γεωμετρία", "", "не излиза име на пакет", true },
        RefusalRow { "NameTooLong", "Ъгли", kLongName.c_str(), "дълго 300 знака", true },
        RefusalRow { "TitleGivesTheEditor", "Едитор", "", "velt-editor", true },
        RefusalRow { "NameWithCapitals", "Ъгли", "Ugli", "малки латински букви", true },
        RefusalRow { "TestWithAFault", "", "ugli", "Липсва заглавието на теста", false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PackageExport, RefusesAFolderThatIsNotThere)
{
    const Fixture::Folder test = titled(u"Ъгли"_s);
    const QTemporaryDir out;
    // The target folder is never created. The export must refuse it with the path quoted and must
    // not create it either.
    const QString missing = QDir(out.path()).filePath(u"missing"_s);
    const PackageExport result = exportPupilPackage(
        carriedPayloadOfFolder(test.path()), QStringLiteral(VELT_PLAYER_PATH), missing, {});
    EXPECT_EQ(result.faults,
        QStringList { u"Папката „%1“, в която да се запише пакетът, не съществува."_s.arg(missing) });
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// PATH with a folder of its own first, for as long as it lives.
class PathFirst
{
public:
    // Saves the old PATH and puts folder before it, so a program placed there is found before the
    // system's.
    explicit PathFirst(const QString &folder)
        : m_path(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder) + ':' + m_path);
    }
    // Restores the saved PATH however the test ends. Copying is deleted, so the restore happens
    // only once.
    ~PathFirst() { qputenv("PATH", m_path); }
    PathFirst(const PathFirst &) = delete;
    PathFirst &operator=(const PathFirst &) = delete;

private:
    QByteArray m_path;
};

// Whether the process is gone: ended and reaped, or ended and waiting for
// its parent to reap it.
bool ended(const QByteArray &pid)
{
    // A missing /proc entry means the process has ended and been reaped.
    QFile stat(u"/proc/%1/stat"_s.arg(QString::fromLatin1(pid.trimmed())));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state letter comes after the command name, which is in parentheses and may itself hold
    // ')' or spaces. So the search starts from the last ')' and skips ") " to reach the letter;
    // "Z" marks a process that ended but is not yet reaped.
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

// A dpkg-deb that never ends, and a program it started that would outlive
// it, as tar or a compressor would.
TEST(PackageExport, StopsADpkgDebThatHangsWithWhatItStarted)
{
    const QTemporaryDir bin;
    const QString fake = bin.filePath(u"dpkg-deb"_s);
    const QString child = bin.filePath(u"child"_s);
    QFile script(fake);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script starts sleep 300 in the background and writes its pid to a file named child
    // beside itself. It then waits for it, so it runs until killed.
    script.write("#!/bin/sh\nsleep 300 &\necho $! >\"$(dirname \"$0\")/child\"\nwait\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Lives until the test ends, so exportPupilPackage finds this dpkg-deb first on PATH.
    const PathFirst path(bin.path());

    const Fixture::Folder test = titled(u"Ъгли"_s);
    const QTemporaryDir out;
    QElapsedTimer timer;
    timer.start();
    // A one-second limit is passed. The elapsed time under 10 s shows the hang was cut off rather
    // than waited out.
    const PackageExport result = exportPupilPackage(carriedPayloadOfFolder(test.path()),
        QStringLiteral(VELT_PLAYER_PATH), out.path(), u"ugli"_s, std::chrono::seconds(1));
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_EQ(result.faults,
        QStringList { u"Пакетът не може да се направи: dpkg-deb не завърши за 1 с и беше спряна."_s });
    EXPECT_TRUE(result.debPath.isEmpty());
    EXPECT_EQ(
        QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    QFile started(child);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly)) << "the fake dpkg-deb did not start its program";
    const QByteArray pid = started.readAll();
    // The child may end only after the export returns, so the test polls every 20 ms for up to 2 s
    // instead of checking once.
    QDeadlineTimer settled(2000);
    while (!ended(pid) && !settled.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(ended(pid)) << "what dpkg-deb started still runs: " << pid.toStdString();
}

} // namespace

} // namespace Velt
