// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editorcommand.h"

#include "pupil_export/carriedpayload.h"
#include "pupil_export/installedplayer.h"
#include "pupil_export/pupilexport.h"
#include "pupil_export/pupilpackage.h"
#include "pupil_export/terminaltext.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// QCommandLineParser's own help is English; a teacher reads this one.
const QString kUsage
    = u"Употреба: velt-editor [ПАПКА]\n"
      "          velt-editor --export ПАПКА ПРОГРАМА [--player ФАЙЛ]\n"
      "          velt-editor --deb ПАПКА ИЗХОДНА-ПАПКА [--name ИМЕ] [--player ФАЙЛ]\n"
      "          velt-editor --pdf ПАПКА ФАЙЛ.pdf [--variants N] [--large]\n"
      "          velt-editor --moodle ПАПКА ФАЙЛ.xml | --gift ПАПКА ФАЙЛ.gift\n"
      "          velt-editor --import ФАЙЛ ПАПКА\n"
      "\n"
      "Редакторът на тестове на ВЕЛТ. Без опции отваря прозореца си с нов тест, а с\n"
      "ПАПКА - с теста в нея. С --export или --deb прави програма или пакет за ученика\n"
      "без прозорец.\n"
      "\n"
      "  --export ПАПКА ПРОГРАМА  Проверява теста в ПАПКА (bank.json и чертежите му) като при\n"
      "                           строенето на ВЕЛТ и записва във файла ПРОГРАМА програма за\n"
      "                           ученика, която носи теста в себе си. Програмата не чете\n"
      "                           нищо друго и се стартира без компилатор и без мрежа.\n"
      "  --deb ПАПКА ИЗХОДНА-ПАПКА\n"
      "                           Прави същата програма и записва в ИЗХОДНА-ПАПКА пакет на\n"
      "                           Debian velt-ИМЕ_ВЕРСИЯ_АРХИТЕКТУРА.deb с нея, с иконата ѝ,\n"
      "                           записа ѝ в менюто и страницата ѝ в man. Пакетът се\n"
      "                           инсталира до ВЕЛТ и до другите тестове. Нужна е само\n"
      "                           програмата dpkg-deb.\n"
      "  --name ИМЕ               Името на теста в пакета velt-ИМЕ: до %1 малки латински\n"
      "                           букви, цифри и тирета между тях, например „ugli“. Без опцията\n"
      "                           името се получава от заглавието на теста, изписано с\n"
      "                           латински букви.\n"
      "  --player ФАЙЛ            Празната програма за ученика (velt-player), от която се\n"
      "                           прави програмата; без опцията - инсталираната с ВЕЛТ.\n"
      "  --pdf ПАПКА ФАЙЛ.pdf     Записва теста като листове за ученици в PDF: за всеки\n"
      "                           вариант въпросите и отговорите в свой ред, както ги\n"
      "                           разбърква програмата, след това ключа на всеки вариант и\n"
      "                           решенията.\n"
      "  --variants N             Колко варианта (от 1 до 4; без опцията - 1).\n"
      "  --large                  Едър шрифт за ученик със слабо зрение.\n"
      "  --moodle ПАПКА ФАЙЛ.xml  Записва теста във формата Moodle XML, с чертежите.\n"
      "  --gift ПАПКА ФАЙЛ.gift   Записва теста във формата GIFT на Moodle, без чертежите.\n"
      "  --import ФАЙЛ ПАПКА      Добавя към теста в ПАПКА (или към нов тест там) въпросите\n"
      "                           с един верен отговор от файл на Moodle XML, GIFT или Aiken;\n"
      "                           останалите изрежда на stderr.\n"
      "  -h, --help               Показва тази помощ.\n"
      "\n"
      "Изход: 0, когато програмата, пакетът или PDF е записан; 1, когато тестът има грешки\n"
      "или програмата, пакетът или PDF не може да се направи (грешките се извеждат на stderr);\n"
      "2 при грешна употреба.\n"_s;

// Everything the command line writes passes here: names, paths and
// dpkg-deb's words come from outside.
void write(std::FILE *stream, const QString &text)
{
    // terminalText's result is encoded as UTF-8 before fputs, so the Cyrillic messages always
    // reach the stream as UTF-8 bytes.
    std::fputs(terminalText(text).toUtf8().constData(), stream);
}

// Returns 2, the status for a wrong command line, so that each caller can report and return in one
// statement.
int misuse(const QString &what)
{
    write(stderr, u"velt-editor: %1\nВижте velt-editor --help.\n"_s.arg(what));
    return 2;
}

} // namespace

// Checks the command line in a fixed order (parse, help, export against deb, name, two paths,
// player) and runs one export; the first failed check decides the status.
// QCommandLineParser::parse skips the first element, so arguments must start with the program
// name.
int runEditorCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    // --export and --deb take no value of their own; the test folder and the output come as the
    // two positional arguments.
    const QCommandLineOption exportOption(u"export"_s);
    const QCommandLineOption debOption(u"deb"_s);
    // No description is given because the help shown is kUsage, not the parser's own.
    const QCommandLineOption nameOption(u"name"_s, QString(), u"ИМЕ"_s);
    const QCommandLineOption playerOption(u"player"_s, QString(), u"ФАЙЛ"_s);
    const QCommandLineOption helpOption(QStringList { u"h"_s, u"help"_s });
    parser.addOptions({ exportOption, debOption, nameOption, playerOption, helpOption });
    // Parsing fails on an unknown option or on a value-taking option given without its value.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString &name = parser.unknownOptionNames().constFirst();
            // A one-letter name gets one dash and a longer one gets two: "x" becomes "-x", "foo"
            // becomes "--foo".
            return misuse(u"непозната опция „%1%2“."_s.arg(name.size() == 1 ? u"-"_s : u"--"_s, name));
        }
        // No unknown option means a value was missing, and only --player and --name take one.
        return misuse(u"след --player трябва да стои пътят до празната програма за ученика, "
                      "а след --name - името на теста."_s);
    }
    // Help is checked before every other rule, so --help with any other arguments still prints the
    // usage and returns 0.
    if (parser.isSet(helpOption)) {
        // kUsage's %1 is the longest allowed test name in the package.
        write(stdout, kUsage.arg(kMaxTestNameLength));
        return 0;
    }
    const bool deb = parser.isSet(debOption);
    // Equal means both or neither: both is misuse, and neither prints the whole usage to stderr
    // with status 2.
    if (deb == parser.isSet(exportOption)) {
        if (deb)
            return misuse(u"--export и --deb не вървят заедно."_s);
        write(stderr, kUsage.arg(kMaxTestNameLength));
        return 2;
    }
    // A --name without --deb is refused rather than silently ignored.
    if (!deb && parser.isSet(nameOption))
        return misuse(u"--name дава име на пакет и върви само с --deb."_s);
    const QStringList paths = parser.positionalArguments();
    // Exactly two positional arguments: "--export dir out extra" gives three and is refused with
    // status 2.
    if (paths.size() != 2) {
        return misuse(deb
                ? u"--deb иска две неща: папката на теста и папката, в която да се запише пакетът."_s
                : u"--export иска две неща: папката на теста и файла, в който да се запише програмата."_s);
    }

    const QString &folder = paths.at(0);
    // An empty result means no player was found, or --player was given an empty path; either way
    // it is status 1, not misuse, since the command line itself is well formed.
    const QString player = parser.isSet(playerOption) ? parser.value(playerOption) : installedPlayer();
    if (player.isEmpty()) {
        write(stderr, u"velt-editor: %1 Дайте пътя до нея с --player.\n"_s.arg(missingPlayerFault()));
        return 1;
    }
    if (deb) {
        const PackageExport result = exportPupilPackage(
            carriedPayloadOfFolder(folder), player, paths.at(1), parser.value(nameOption));
        // Warnings and faults are all printed with the folder in front, warnings first.
        for (const QString &warning : result.warnings)
            write(stderr, u"%1: предупреждение: %2\n"_s.arg(folder, warning));
        for (const QString &fault : result.faults)
            write(stderr, u"%1: %2\n"_s.arg(folder, fault));
        // The hint about --name comes after the faults, and it does not on its own decide the
        // status.
        if (result.needsName)
            write(stderr, u"Дайте име на теста с --name, например --name ugli.\n"_s);
        // Only faults stop the package; warnings alone still end with status 0.
        if (!result.faults.isEmpty()) {
            write(stderr, u"Пакетът не е направен.\n"_s);
            return 1;
        }
        // The package path comes from the result, since the exporter builds the file name inside
        // the output folder.
        write(stdout, u"Пакетът е записан в „%1“.\n"_s.arg(result.debPath));
        return 0;
    }
    // The same payload as for the package, written as a single program to the second path.
    const PupilExport result = exportPupilProgram(carriedPayloadOfFolder(folder), player, paths.at(1));
    for (const QString &warning : result.warnings)
        write(stderr, u"%1: предупреждение: %2\n"_s.arg(folder, warning));
    for (const QString &fault : result.faults)
        write(stderr, u"%1: %2\n"_s.arg(folder, fault));
    if (!result.faults.isEmpty()) {
        write(stderr, u"Програмата за ученика не е направена.\n"_s);
        return 1;
    }
    // The path reported is the one the user gave, unlike the package, whose name the exporter
    // chooses.
    write(stdout, u"Програмата за ученика е записана в „%1“.\n"_s.arg(paths.at(1)));
    return 0;
}

} // namespace Velt
