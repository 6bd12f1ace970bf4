// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/pupilpackage.h"

#include "bank/outputfile.h"
#include "pupil_export/pupilexport.h"
#include "pupil_export/templatefill.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtEndian>

#include <array>
#include <cstdint>

#include <csignal>
#include <unistd.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The letters of the Bulgarian alphabet in order, а to я, as the
// transliteration law writes them; ь is written y.
constexpr std::array<const char *, 30> kLatinOfCyrillic
    = { "a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p", "r", "s", "t", "u",
          "f", "h", "ts", "ch", "sh", "sht", "a", "y", "yu", "ya" };

// The Cyrillic letters the law writes, lowercased; other Cyrillic ones
// (Russian ы, э, ё) are left to become hyphens, as a guess would mislead.
QString latinOf(QChar lower)
{
    static const QString alphabet = u"абвгдежзийклмнопрстуфхцчшщъьюя"_s;
    const qsizetype at = alphabet.indexOf(lower);
    return at < 0 ? QString(lower) : QString::fromLatin1(kLatinOfCyrillic.at(std::size_t(at)));
}

QByteArray resource(const QString &name)
{
    QFile file(u":/package/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString resourceText(const QString &name)
{
    return QString::fromUtf8(resource(name)).trimmed();
}

QByteArray filled(const QString &templateName, const QHash<QString, QString> &values, const QString &path)
{
    return fillTemplate(QString::fromUtf8(resource(templateName)), values, textFormatOf(path)).text.toUtf8();
}

std::uint32_t crc32(const QByteArray &bytes)
{
    std::uint32_t crc = 0xffffffffU;
    for (const char byte : bytes) {
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

QByteArray littleEndian(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

constexpr QFileDevice::Permissions kFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::ExeOther;

// The package's tree under `root`, every folder and file readable by all,
// as a package installs them whatever the teacher's umask.
bool writeTree(const QString &root, const QList<PackageFile> &files, const QByteArray &control)
{
    QList<PackageFile> all = files;
    all.append({ u"DEBIAN/control"_s, control, false });
    for (const PackageFile &file : all) {
        const QString path = QDir(root).filePath(file.path);
        QString folder = QFileInfo(path).path();
        if (!QDir().mkpath(folder))
            return false;
        for (; folder.size() >= root.size(); folder = QFileInfo(folder).path()) {
            if (!QFile::setPermissions(folder, kFolder))
                return false;
        }
        const OutputMode mode = file.executable ? OutputMode::ProgramForEveryone : OutputMode::ForEveryone;
        if (!writeOutputFile(path, file.content, mode).isEmpty())
            return false;
    }
    return true;
}

// The package's one entry in Debian's changelog format. The version has no
// Debian revision, so dpkg and lintian take the package for a native one,
// whose changelog is changelog.gz.
QByteArray changelogText(const QString &package, const QString &title, const QDateTime &exported)
{
    const QString date
        = QLocale::c().toString(exported.toTimeZone(QTimeZone::utc()), u"ddd, dd MMM yyyy hh:mm:ss +0000"_s);
    return u"%1 (%2) unstable; urgency=low\n\n  * The test \"%3\" exported by velt-editor.\n\n -- %4  %5\n"_s
        .arg(package, packageVersion(exported), title, QStringLiteral(VELT_PACKAGE_CONTACT), date)
        .toUtf8();
}

// dpkg-deb builds the package of the tree at `root` into `built`; why it
// did not, or an empty text. dpkg-deb and the programs it starts form a
// group of their own, so that one that hangs past `limit` is ended with all
// of them and leaves nothing running.
QString runDpkgDeb(const QString &root, const QString &built, std::chrono::milliseconds limit)
{
    QProcess dpkgDeb;
    dpkgDeb.setProcessChannelMode(QProcess::MergedChannels);
    dpkgDeb.setChildProcessModifier([] { ::setpgid(0, 0); });
    dpkgDeb.start(u"dpkg-deb"_s, { u"--build"_s, u"--root-owner-group"_s, root, built });
    if (!dpkgDeb.waitForStarted())
        return u"програмата dpkg-deb не е намерена"_s;
    if (!dpkgDeb.waitForFinished(int(limit.count()))) {
        ::kill(-pid_t(dpkgDeb.processId()), SIGKILL);
        dpkgDeb.kill();
        dpkgDeb.waitForFinished();
        return u"dpkg-deb не завърши за %1 с и беше спряна"_s.arg(
            std::chrono::duration_cast<std::chrono::seconds>(limit).count());
    }
    if (dpkgDeb.exitStatus() != QProcess::NormalExit || dpkgDeb.exitCode() != 0)
        return QString::fromUtf8(dpkgDeb.readAll()).trimmed();
    return QString();
}

} // namespace

bool isTestName(const QString &name)
{
    static const QRegularExpression pattern(u"^[a-z0-9]+(-[a-z0-9]+)*$"_s);
    return pattern.match(name).hasMatch();
}

QString testNameFault(const QString &name)
{
    // Told before the characters, so that the message does not repeat a
    // name of hundreds of them.
    if (name.size() > kMaxTestNameLength)
        return u"Името на теста е дълго %1 знака, а може да е най-много %2 знака."_s.arg(name.size())
            .arg(kMaxTestNameLength);
    if (!isTestName(name))
        return u"Името на теста „%1“ може да има само малки латински букви, цифри и тирета между тях, "
               "например „ugli“ или „7a-ugli“."_s.arg(name);
    // velt-editor is a program of the package velt: a test under that name
    // would replace it.
    if (name == u"editor")
        return u"Името на теста не може да е „editor“: velt-editor е редакторът на ВЕЛТ."_s;
    return QString();
}

QString nameFromTitle(const QString &title)
{
    QString latin;
    const QString lower = title.toLower();
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const bool wordEnds = i + 2 >= lower.size() || !lower.at(i + 2).isLetter();
        if (lower.at(i) == u'и' && i + 1 < lower.size() && lower.at(i + 1) == u'я' && wordEnds) {
            latin += u"ia"_s;
            ++i;
            continue;
        }
        latin += latinOf(lower.at(i));
    }
    // Accents come apart from their letters, which stay, and № becomes No;
    // what is not a Latin letter or a digit then separates words.
    const QString decomposed = latin.normalized(QString::NormalizationForm_KD).toLower();
    QString name;
    bool gap = false;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const bool kept = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        if (!kept) {
            gap = true;
            continue;
        }
        if (gap && !name.isEmpty())
            name += u'-';
        gap = false;
        name += c;
    }
    return name;
}

QString packageVersion(const QDateTime &when)
{
    // A teacher who changes her test and exports it again installs the new
    // package over the old, which dpkg does only for a greater version. The
    // test has no version of its own, but every export comes later than the
    // last: the time of the export, in UTC so that a change of clocks does
    // not turn it back. VELT's own version goes first, so that the same test
    // from `make package` (VERSION-1) is older than its export, and an
    // export from a later VELT is newer.
    return u"%1+%2"_s.arg(
        QStringLiteral(VELT_VERSION), when.toTimeZone(QTimeZone::utc()).toString(u"yyyyMMdd.HHmmss"_s));
}

QString controlText(const ControlFields &fields)
{
    const QStringList lines = fields.description.split(u'\n');
    QString description = lines.constFirst();
    for (qsizetype i = 1; i < lines.size(); ++i)
        description += lines.at(i).trimmed().isEmpty() ? u"\n ."_s : u"\n "_s + lines.at(i);
    return u"Package: %1\nVersion: %2\nArchitecture: %3\nMaintainer: %4\nInstalled-Size: %5\n"
           "Depends: %6\nSection: education\nPriority: optional\nDescription: %7\n"_s.arg(fields.package,
               fields.version, fields.architecture, fields.maintainer, QString::number(fields.installedKiB),
               fields.depends, description);
}

qint64 installedSizeKiB(const QList<PackageFile> &files)
{
    QSet<QString> folders;
    qint64 kib = 0;
    for (const PackageFile &file : files) {
        kib += (file.content.size() + 1023) / 1024;
        for (QString folder = QFileInfo(file.path).path(); folder != u"."; folder = QFileInfo(folder).path())
            folders.insert(folder);
    }
    return kib + folders.size();
}

QList<PackageFile> packageFiles(
    const QString &name, const QString &title, const QByteArray &program, const QDateTime &exported)
{
    const QString programName = u"velt-"_s + name;
    // AppStream advises against hyphens in an id, which D-Bus does not take.
    const QString metainfoId = u"example.velt.velt_"_s + QString(name).replace(u'-', u'_');
    QString manProgram = programName;
    manProgram.replace(u"-"_s, u"\\-"_s);
    const QHash<QString, QString> values {
        { u"PROGRAM"_s, programName },
        { u"METAINFO_ID"_s, metainfoId },
        { u"TITLE"_s, title },
        { u"VELT_PROGRAM_NAME"_s, programName },
        { u"VELT_MAN_PROGRAM"_s, manProgram },
        { u"VELT_MAN_TITLE"_s, manProgram.toUpper() },
    };
    const QString desktop = u"usr/share/applications/%1.desktop"_s.arg(programName);
    const QString metainfo = u"usr/share/metainfo/%1.metainfo.xml"_s.arg(metainfoId);
    const QString manPage = u"usr/share/man/man1/%1.1"_s.arg(programName);
    const QString doc = u"usr/share/doc/%1/"_s.arg(programName);
    QList<PackageFile> files {
        { u"usr/bin/"_s + programName, program, true },
        { desktop, filled(u"teacher.desktop.in"_s, values, desktop), false },
        { metainfo, filled(u"teacher.metainfo.xml.in"_s, values, metainfo), false },
        { manPage + u".gz"_s, gzipped(filled(u"teacher.1.in"_s, values, manPage)), false },
        { doc + u"copyright"_s, resource(u"copyright"_s), false },
        { doc + u"README.md"_s, resource(u"README.md"_s), false },
        { doc + u"changelog.gz"_s, gzipped(changelogText(programName, title, exported)), false },
        { u"usr/share/icons/hicolor/scalable/apps/%1.svg"_s.arg(programName), resource(u"velt.svg"_s),
            false },
    };
    for (const int pixels : { 16, 32, 48, 64, 128, 256 }) {
        files.append({ u"usr/share/icons/hicolor/%1x%1/apps/%2.png"_s.arg(pixels).arg(programName),
            resource(u"velt-%1.png"_s.arg(pixels)), false });
    }
    return files;
}

QString packageDescription(const QString &name, const QString &title)
{
    const QHash<QString, QString> values { { u"PROGRAM"_s, u"velt-"_s + name }, { u"TITLE"_s, title } };
    return QString::fromUtf8(filled(u"teacher.description.in"_s, values, u"description"_s)).trimmed();
}

QByteArray gzipped(const QByteArray &bytes)
{
    // qCompress writes the length in 4 bytes, then a zlib stream: 2 bytes of
    // header, the deflate data gzip carries too, and 4 bytes of checksum.
    // Of nothing it writes the length alone; deflate writes an empty last
    // block.
    const QByteArray zlib = qCompress(bytes, 9);
    // Magic, deflate, no flags, no time, the best compression, Unix.
    QByteArray gzip("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
    gzip += bytes.isEmpty() ? QByteArray("\x03\x00", 2) : zlib.mid(6, zlib.size() - 10);
    gzip += littleEndian(crc32(bytes));
    gzip += littleEndian(std::uint32_t(bytes.size()));
    return gzip;
}

PackageExport exportPupilPackage(const CarriedPayload &test, const QString &playerPath, const QString &outDir,
    const QString &name, std::chrono::milliseconds buildLimit)
{
    PackageExport result;
    if (!name.isEmpty() && !testNameFault(name).isEmpty()) {
        result.faults << testNameFault(name);
        result.needsName = true;
        return result;
    }
    if (!QFileInfo(outDir).isDir()) {
        result.faults << u"Папката „%1“, в която да се запише пакетът, не съществува."_s.arg(outDir);
        return result;
    }
    const PupilProgram made = makePupilProgram(test, playerPath);
    result.warnings = made.warnings;
    if (!made.faults.isEmpty()) {
        result.faults = made.faults;
        return result;
    }
    const QString testName = name.isEmpty() ? nameFromTitle(made.title) : name;
    if (testName.isEmpty()) {
        result.faults << u"От заглавието „%1“ не излиза име на пакет от латински букви и цифри."_s.arg(
            made.title);
        result.needsName = true;
        return result;
    }
    if (!testNameFault(testName).isEmpty()) {
        result.faults << testNameFault(testName);
        result.needsName = true;
        return result;
    }

    const QDateTime exported = QDateTime::currentDateTimeUtc();
    const QList<PackageFile> files = packageFiles(testName, made.title, made.program, exported);
    ControlFields fields;
    fields.package = u"velt-"_s + testName;
    fields.version = packageVersion(exported);
    fields.architecture = resourceText(u"architecture"_s);
    fields.maintainer = QStringLiteral(VELT_PACKAGE_CONTACT);
    fields.depends = resourceText(u"depends"_s);
    fields.installedKiB = installedSizeKiB(files);
    fields.description = packageDescription(testName, made.title);
    const QString debName = u"%1_%2_%3.deb"_s.arg(fields.package, fields.version, fields.architecture);

    const QTemporaryDir work;
    const QString root = work.filePath(u"root"_s);
    if (!work.isValid() || !writeTree(root, files, controlText(fields).toUtf8())) {
        result.faults << u"Файловете на пакета не могат да се запишат във временна папка."_s;
        return result;
    }
    const QString built = work.filePath(debName);
    const QString buildFault = runDpkgDeb(root, built, buildLimit);
    if (!buildFault.isEmpty()) {
        result.faults << u"Пакетът не може да се направи: %1."_s.arg(buildFault);
        return result;
    }
    QFile deb(built);
    const QString outPath = QDir(outDir).filePath(debName);
    const QString why = deb.open(QIODevice::ReadOnly)
        ? writeOutputFile(outPath, deb.readAll(), OutputMode::ForEveryone)
        : u"готовият пакет не може да се прочете"_s;
    if (!why.isEmpty()) {
        result.faults << u"Пакетът не може да се запише в „%1“: %2."_s.arg(outPath, why);
        return result;
    }
    result.debPath = outPath;
    return result;
}

} // namespace Velt
