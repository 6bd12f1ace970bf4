// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pupil_export/carriedpayload.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>

namespace Velt {

// The name of a teacher's test as its package and program carry it,
// velt-NAME: lowercase Latin letters and digits, with single hyphens between
// them, as a Debian package name takes them.
bool isTestName(const QString &name);

// The longest name of a test: its package's file,
// velt-NAME_1.0+20261213.120005_amd64.deb, then keeps within the 255 bytes a
// file name may have, with room for a longer version or architecture.
constexpr qsizetype kMaxTestNameLength = 200;

// Why `name` cannot name a test, in Bulgarian; empty when it can.
QString testNameFault(const QString &name);

// The name a title gives: Cyrillic written in Latin letters by the official
// Bulgarian transliteration (Щ as sht, Ъ as a, -ия at a word's end as -ia),
// Latin letters without their accents, lowercased, and every run of
// anything else one hyphen. Empty when nothing usable is left.
QString nameFromTitle(const QString &title);

// The version of a package exported at `when`.
QString packageVersion(const QDateTime &when);

struct ControlFields
{
    QString package;
    QString version;
    QString architecture;
    QString maintainer;
    QString depends;
    qint64 installedKiB = 0;
    // The first line is the summary, the others the long description.
    QString description;
};

// The package's DEBIAN/control: the long description's lines start with a
// blank, and an empty one is written " .".
QString controlText(const ControlFields &fields);

struct PackageFile
{
    // Under the package's root, without a leading slash: usr/bin/velt-ugli.
    QString path;
    QByteArray content;
    bool executable = false;
};

// What dpkg counts for Installed-Size: each file and each folder that holds
// one, in KiB rounded up.
qint64 installedSizeKiB(const QList<PackageFile> &files);

// The files of the package velt-NAME, named as a teacher's `make package`
// names them so that it installs beside velt and other tests: the pupil's
// program, its menu entry, icons, metainfo and man page, its copyright, the
// README and a changelog of the export at `exported`. The texts show
// `title`; the templates, icons and documents are those compiled into the
// editor under ":/package".
QList<PackageFile> packageFiles(
    const QString &name, const QString &title, const QByteArray &program, const QDateTime &exported);

// The package's description for the control file, its first line the
// summary, with the test's title.
QString packageDescription(const QString &name, const QString &title);

// `bytes` as gzip writes them, without a name or a time, so that the same
// man page gives the same file.
QByteArray gzipped(const QByteArray &bytes);

struct PackageExport
{
    // The .deb written; empty when it was not.
    QString debPath;
    // Why no package was written, in Bulgarian.
    QStringList faults;
    // The checker's warnings of a test that passed.
    QStringList warnings;
    // The name given or the title's was refused: the teacher is to give one.
    bool needsName = false;
};

// How long dpkg-deb may take to build a package before it is stopped: it
// takes seconds for the largest test.
constexpr std::chrono::milliseconds kPackageBuildLimit = std::chrono::seconds(120);

// Makes the Debian package of a carried test in `outDir` with dpkg-deb, the
// only program it runs, which builds it in a private temporary folder and is
// stopped after `buildLimit`: the pupil's program of makePupilProgram with
// what a teacher's `make package` adds to it. The package is velt-NAME, with
// `name` or, when it is empty, the name the title gives. The file appears
// whole or not at all, as writeOutputFile writes it: a regular file of its
// name is replaced, anything else there (a link among them) is refused.
PackageExport exportPupilPackage(const CarriedPayload &test, const QString &playerPath, const QString &outDir,
    const QString &name, std::chrono::milliseconds buildLimit = kPackageBuildLimit);

} // namespace Velt
