// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a bank folder before it is compiled into the program, so that a
// broken bank fails the build with the messages the program would show. The
// checker is the build's only reader of bank.json: for a bank that passes it
// writes the list of the files that travel inside the program, which rcc
// compiles, and the files the check read, so that a change to any of them
// checks the bank again.
#include "depfile.h"
#include "figureimages.h"
#include "resourcelist.h"

#include "quiz_session/programbank.h"
#include "quiz_session/windowfont.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

struct Outputs
{
    QString resourceList;
    QString depfile;
};

void report(const QString &folder, const BankLoad &load)
{
    for (const QString &fault : load.faults)
        std::fprintf(stderr, "%s: %s\n", qPrintable(folder), qPrintable(fault));
    for (const QString &warning : load.warnings)
        std::fprintf(stderr, "%s: предупреждение: %s\n", qPrintable(folder), qPrintable(warning));
}

bool cannotWrite(const QString &path)
{
    std::fprintf(stderr, "%s: файлът не може да се запише.\n", qPrintable(path));
    return false;
}

// bank.json as the teacher wrote it, and each figure as the pixels the check
// decoded, in a folder beside the resource list.
std::optional<QList<ResourceFile>> compiledFiles(
    const QString &resourceList, const QString &folder, const QStringList &files)
{
    const QString figures = resourceList + u".figures"_s;
    QDir(figures).removeRecursively();
    if (!QDir().mkpath(figures)) {
        cannotWrite(figures);
        return std::nullopt;
    }
    QList<ResourceFile> compiled;
    for (const QString &name : files) {
        if (name == kBankFileName) {
            compiled.append({ name, QDir(folder).filePath(name) });
            continue;
        }
        const QString image = writeFigureImage(folder, name, figures);
        if (image.isEmpty()) {
            cannotWrite(QDir(figures).filePath(name + u".pixels"_s));
            return std::nullopt;
        }
        compiled.append({ name, image });
    }
    return compiled;
}

bool writeOutputs(const Outputs &outputs, const QString &folder, const QStringList &files)
{
    const std::optional<QList<ResourceFile>> compiled = compiledFiles(outputs.resourceList, folder, files);
    if (!compiled)
        return false;
    // The depfile first: a resource list on the disk always has one beside it.
    if (!writeDepfile(outputs.depfile, outputs.resourceList, folder, files))
        return cannotWrite(outputs.depfile);
    if (!writeResourceList(outputs.resourceList, *compiled)) {
        QFile::remove(outputs.depfile);
        return cannotWrite(outputs.resourceList);
    }
    return true;
}

} // namespace

} // namespace Velt

using namespace Velt;

int main(int argc, char *argv[])
{
    // The title is measured in the window's font, which takes a font
    // database and so a platform; the checker never shows anything, and a
    // screen's own settings must not change what it measures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption resourceList(
        u"resources"_s, u"Write the list of the files to compile in, for rcc, to <file>."_s, u"file"_s);
    const QCommandLineOption depfile(
        u"depfile"_s, u"Write the files the check read, as a depfile, to <file>."_s, u"file"_s);
    parser.addOptions({ resourceList, depfile });
    parser.addPositionalArgument(u"folder"_s, u"The bank folder."_s);
    parser.process(app);
    const Outputs outputs { parser.value(resourceList), parser.value(depfile) };
    if (parser.positionalArguments().size() != 1
        || outputs.resourceList.isEmpty() != outputs.depfile.isEmpty())
        parser.showHelp(2);

    // What an earlier check wrote goes first, so that a bank that fails now
    // fails every build until it is mended, not only this one.
    for (const QString &output : { outputs.resourceList, outputs.depfile }) {
        if (!output.isEmpty())
            QFile::remove(output);
    }
    installWindowFont();
    const QString folder = parser.positionalArguments().constFirst();
    const BankLoad load = checkProgramBank(folder);
    report(folder, load);
    if (!load.bank)
        return 1;
    if (!outputs.resourceList.isEmpty() && !writeOutputs(outputs, folder, load.files))
        return 1;
    return 0;
}
