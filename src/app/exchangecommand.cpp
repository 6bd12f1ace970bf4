// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exchangecommand.h"

#include "bank/bankloader.h"
#include "editor_model/editormodel.h"
#include "editor_model/moodlefile.h"
#include "paper/paperpdf.h"
#include "pupil_export/terminaltext.h"
#include "question_formats/questionimport.h"
#include "run/randomsource.h"

#include <QCommandLineParser>
#include <QDir>

#include <algorithm>
#include <cstdio>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// These flag names are registered as options and are what isExchangeCommand looks for; exactly one
// of them must be given.
const QStringList kCommands { u"pdf"_s, u"moodle"_s, u"gift"_s, u"import"_s };

void write(std::FILE *stream, const QString &text)
{
    std::fputs(terminalText(text).toUtf8().constData(), stream);
}

int misuse(const QString &what)
{
    write(stderr, u"velt-editor: %1\nВижте velt-editor --help.\n"_s.arg(what));
    return 2;
}

// The test in `folder`, checked as the build checks it; its faults told.
std::unique_ptr<QuestionBank> checkedTest(const QString &folder, const QString &notWritten)
{
    // Warnings and faults are printed whether or not the bank loads; a null bank means the test
    // cannot be used.
    BankLoad load = loadBank(folder);
    for (const QString &warning : load.warnings)
        write(stderr, u"%1: предупреждение: %2\n"_s.arg(folder, warning));
    for (const QString &fault : load.faults)
        write(stderr, u"%1: %2\n"_s.arg(folder, fault));
    if (!load.bank)
        write(stderr, notWritten + u'\n');
    // Ownership passes to the caller; a null result tells the caller to return 1.
    return std::move(load.bank);
}

// An empty reason means success: done goes to stdout with status 0, otherwise the reason goes to
// stderr with status 1.
int written(const QString &why, const QString &done)
{
    if (!why.isEmpty()) {
        write(stderr, u"velt-editor: %1\n"_s.arg(why));
        return 1;
    }
    write(stdout, done + u'\n');
    return 0;
}

int writePdf(const QCommandLineParser &parser, const QString &folder, const QString &out)
{
    PaperOptions options;
    options.largePrint = parser.isSet(u"large"_s);
    // --variants is checked before the test is read, so a bad value is status 2 without touching
    // the folder; "2x", "два" and 5 are all refused.
    if (parser.isSet(u"variants"_s)) {
        bool number = false;
        options.variants = parser.value(u"variants"_s).toInt(&number);
        if (!number || options.variants < PaperLimits::kMinVariants
            || options.variants > PaperLimits::kMaxVariants)
            return misuse(u"--variants иска число от %1 до %2."_s.arg(PaperLimits::kMinVariants)
                              .arg(PaperLimits::kMaxVariants));
    }
    const std::unique_ptr<QuestionBank> bank = checkedTest(folder, u"PDF не е записан."_s);
    if (!bank)
        return 1;
    ClockRandomSource random;
    return written(
        writePaperPdf(*bank, options, random, out), u"Листовете на теста са записани в „%1“."_s.arg(out));
}

int writeForMoodle(QuestionFormat format, const QString &folder, const QString &out)
{
    // The loaded bank only decides whether to go on; writeMoodleFile is given the file read again
    // from the folder.
    const std::unique_ptr<QuestionBank> bank = checkedTest(folder, u"Файлът за Moodle не е записан."_s);
    if (!bank)
        return 1;
    const MoodleFileWritten moodle = writeMoodleFile(readBankFolder(folder).file, format, out);
    // Each part left out of the GIFT file is named on stderr, but the file is still written.
    for (const QString &left : moodle.leftOut)
        write(stderr, u"%1: не влиза в GIFT: %2\n"_s.arg(folder, left));
    return written(moodle.fault, moodle.done);
}

int importQuestions(const QString &file, const QString &folder)
{
    const QuestionImport read = readQuestionFile(file);
    // An unreadable file ends with status 1 before the test folder is looked at.
    if (!read.fileRead())
        return written(read.fault, QString());
    for (const ImportNote &skipped : read.skipped)
        write(stderr, u"%1: не е внесен „%2“: %3\n"_s.arg(file, skipped.name, skipped.reason));
    EditorModel model;
    // A missing or empty folder gets a new test; any other folder must open as a test, and its
    // problems, joined line by line, become the fault.
    const bool begun = !QDir(folder).exists() || QDir(folder).isEmpty();
    if (begun) {
        model.startNew(folder);
    } else if (const EditorModel::Opened opened = model.open(folder); !opened.opened) {
        return written(opened.problems.join(u'\n'), QString());
    }
    const std::optional<EditorModel::QuestionsBrought> brought
        = model.bringInQuestions(model.questionCount(), read.questions, read.suggestedTitle);
    if (!brought)
        return written(
            u"тестът в „%1“ няма място за още %2 въпроса."_s.arg(folder).arg(read.questions.size()),
            QString());
    for (const QString &refused : brought->refused)
        write(stderr, u"%1: не е внесен %2\n"_s.arg(file, refused));
    // save's result is the fault text, empty on success, so written turns it into the status.
    return written(
        model.save(folder), u"Внесени въпроси: %1 от „%2“ в „%3“."_s.arg(brought->added).arg(file, folder));
}

} // namespace

bool isExchangeCommand(const QStringList &arguments)
{
    // Only an argument that is exactly "--pdf", "--moodle", "--gift" or "--import" counts;
    // "--pdf=x" does not.
    return std::any_of(kCommands.cbegin(), kCommands.cend(),
        [&arguments](const QString &command) { return arguments.contains(u"--"_s + command); });
}

int runExchangeCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    for (const QString &command : kCommands)
        parser.addOption(QCommandLineOption(command));
    parser.addOption(QCommandLineOption(u"variants"_s, QString(), u"N"_s));
    parser.addOption(QCommandLineOption(u"large"_s));
    if (!parser.parse(arguments))
        return misuse(parser.errorText());
    // Zero commands and two or more both get the same misuse message.
    const auto given = std::count_if(kCommands.cbegin(), kCommands.cend(),
        [&parser](const QString &command) { return parser.isSet(command); });
    if (given != 1)
        return misuse(u"--pdf, --moodle, --gift и --import не вървят заедно."_s);
    const QStringList paths = parser.positionalArguments();
    if (paths.size() != 2)
        return misuse(parser.isSet(u"import"_s)
                ? u"--import иска две неща: файла с въпросите и папката на теста."_s
                : u"иска две неща: папката на теста и файла, в който да се запише."_s);
    // Exactly one command is set here, so checking pdf, then import, leaves Moodle XML or GIFT.
    if (parser.isSet(u"pdf"_s))
        return writePdf(parser, paths.at(0), paths.at(1));
    if (parser.isSet(u"import"_s))
        return importQuestions(paths.at(0), paths.at(1));
    return writeForMoodle(
        parser.isSet(u"gift"_s) ? QuestionFormat::Gift : QuestionFormat::MoodleXml, paths.at(0), paths.at(1));
}

} // namespace Velt
