// SPDX-License-Identifier: GPL-3.0-or-later
// velt-paper-pdf OUT.pdf [VARIANTS] [--large]: the shipped test on paper, its
// variants drawn from the clock as the program's runs are, with keys and
// solutions; for a look at the papers and for timing them. Prints how long
// the PDF took.
#include "bank/bankloader.h"
#include "paper/paperpdf.h"
#include "run/randomsource.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

using namespace Velt;
using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    PaperOptions options;
    options.largePrint = arguments.removeAll(u"--large"_s) > 0;
    if (arguments.isEmpty() || arguments.size() > 2) {
        std::fputs("usage: velt-paper-pdf OUT.pdf [VARIANTS] [--large]\n", stderr);
        return 2;
    }
    options.variants = arguments.value(1, u"1"_s).toInt();

    QElapsedTimer timer;
    timer.start();
    const BankLoad load = loadCompiledBank(QString::fromLatin1(kShippedBankFolder));
    if (!load.bank) {
        std::fprintf(stderr, "%s\n", qPrintable(load.faults.join(u'\n')));
        return 1;
    }
    ClockRandomSource random;
    const QString why = writePaperPdf(*load.bank, options, random, arguments.at(0));
    if (!why.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    std::printf("%lld ms\n", static_cast<long long>(timer.elapsed()));
    return 0;
}
