// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/papercommand.h"

#include "bank/bankloader.h"
#include "paper/paperpdf.h"
#include "pupil_export/terminaltext.h"
#include "run/randomsource.h"

#include <QCommandLineParser>

#include <cstdio>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

const QString kPdfOption = u"pdf"_s;

void write(std::FILE *stream, const QString &text)
{
    // Text passes through terminalText before UTF-8 encoding. fputs adds no newline, so each
    // caller ends its message with one.
    std::fputs(terminalText(text).toUtf8().constData(), stream);
}

int misuse(const QString &what)
{
    // Status 2 is kept for a wrong command line, apart from the 1 used for a test or path that
    // fails.
    write(stderr, u"velt-editor: %1\nВижте velt-editor --help.\n"_s.arg(what));
    return 2;
}

} // namespace

bool isPaperCommand(const QStringList &arguments)
{
    // Only the exact argument --pdf selects this command; the other options are parsed later by
    // runPaperCommand.
    return arguments.contains(u"--"_s + kPdfOption);
}

int runPaperCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption pdfOption(kPdfOption);
    const QCommandLineOption variantsOption(u"variants"_s, QString(), u"N"_s);
    const QCommandLineOption largeOption(u"large"_s);
    parser.addOptions({ pdfOption, variantsOption, largeOption });
    // An unknown option, or --variants without its value, makes parse fail and gives status 2.
    if (!parser.parse(arguments))
        return misuse(parser.errorText());
    const QStringList paths = parser.positionalArguments();
    if (paths.size() != 2)
        return misuse(u"--pdf иска две неща: папката на теста и файла, в който да се запише PDF."_s);
    PaperOptions options;
    options.largePrint = parser.isSet(largeOption);
    if (parser.isSet(variantsOption)) {
        bool number = false;
        // A value that is not a number leaves `number` false. Both that case and a number outside
        // PaperLimits' range are reported as misuse.
        options.variants = parser.value(variantsOption).toInt(&number);
        if (!number || options.variants < PaperLimits::kMinVariants
            || options.variants > PaperLimits::kMaxVariants)
            return misuse(u"--variants иска число от %1 до %2."_s.arg(PaperLimits::kMinVariants)
                              .arg(PaperLimits::kMaxVariants));
    }
    const QString &folder = paths.at(0);
    const BankLoad load = loadBank(folder);
    // Warnings and faults are printed before the bank is looked at, so the teacher sees them
    // whether or not the bank loaded.
    for (const QString &warning : load.warnings)
        write(stderr, u"%1: предупреждение: %2\n"_s.arg(folder, warning));
    for (const QString &fault : load.faults)
        write(stderr, u"%1: %2\n"_s.arg(folder, fault));
    // A bank that failed to load gives status 1, as a fault of the test rather than of the command
    // line.
    if (!load.bank) {
        write(stderr, u"PDF не е записан.\n"_s);
        return 1;
    }
    ClockRandomSource random;
    const QString why = writePaperPdf(*load.bank, options, random, paths.at(1));
    if (!why.isEmpty()) {
        write(stderr, u"velt-editor: %1\n"_s.arg(why));
        return 1;
    }
    write(stdout, u"Листовете на теста са записани в „%1“.\n"_s.arg(paths.at(1)));
    return 0;
}

} // namespace Velt
