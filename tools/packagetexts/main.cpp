// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the files of a teacher's package that name its test: the menu
// entry, the AppStream metainfo and the package description, from templates
// in data/. The title comes from the bank itself, through the reader the
// program uses, so it is the one the pupil sees over the test.
#include "pupil_export/templatefill.h"

#include "bank/bankloader.h"
#include "bank/banksettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

constexpr const char *kUsage = "usage: velt-packagetexts [--set KEY=VALUE]... <bank folder> <template> "
                               "<output> [<template> <output>]...\n";

// The values given with --set; nothing when one of them has no KEY=.
std::optional<QHash<QString, QString>> givenValues(const QStringList &pairs)
{
    QHash<QString, QString> values;
    for (const QString &pair : pairs) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 1)
            return std::nullopt;
        values.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return values;
}

void printFault(const QString &folder, const QString &fault)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(folder), qPrintable(fault));
}

// The title the pupil sees over the test, on one line as a menu entry and a
// package summary are: its line breaks and runs of blanks become single
// spaces. Nothing when the bank has faults, which are printed; a bank
// without a visible title is one of them.
std::optional<QString> bankTitle(const QString &folder)
{
    const BankLoad load = loadBank(folder);
    for (const QString &fault : load.faults)
        printFault(folder, fault);
    if (!load.bank)
        return std::nullopt;
    return load.bank->settings().title.simplified();
}

bool fill(const QString &templatePath, const QString &outputPath, const QHash<QString, QString> &values)
{
    QFile input(templatePath);
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "velt-packagetexts: cannot read %s\n", qPrintable(templatePath));
        return false;
    }
    const FilledTemplate filled
        = fillTemplate(QString::fromUtf8(input.readAll()), values, textFormatOf(outputPath));
    if (!filled.unknown.isEmpty()) {
        std::fprintf(stderr, "velt-packagetexts: %s: no value for @%s@\n", qPrintable(templatePath),
            qPrintable(filled.unknown.join(QLatin1String("@, @"))));
        return false;
    }
    QSaveFile output(outputPath);
    const QByteArray bytes = filled.text.toUtf8();
    if (output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() && output.commit())
        return true;
    std::fprintf(stderr, "velt-packagetexts: cannot write %s\n", qPrintable(outputPath));
    return false;
}

} // namespace

} // namespace Velt

using namespace Velt;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption set(u"set"_s, u"A value for @KEY@."_s, u"KEY=VALUE"_s);
    parser.addOption(set);
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    std::optional<QHash<QString, QString>> values = givenValues(parser.values(set));
    if (!values || arguments.size() < 3 || arguments.size() % 2 == 0) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const std::optional<QString> title = bankTitle(arguments.at(0));
    if (!title)
        return 1;
    values->insert(u"TITLE"_s, *title);

    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        if (!fill(arguments.at(i), arguments.at(i + 1), *values))
            return 1;
    }
    return 0;
}
