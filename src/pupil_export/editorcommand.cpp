// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/editorcommand.h"

#include "pupil_export/pupilexport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// QCommandLineParser's own help is English; a teacher reads this one.
const QString kUsage
    = u"Употреба: velt-editor --export ПАПКА ПРОГРАМА [--player ФАЙЛ]\n"
      "\n"
      "Редакторът на тестове на ВЕЛТ. Засега той работи само от командния ред.\n"
      "\n"
      "  --export ПАПКА ПРОГРАМА  Проверява теста в ПАПКА (bank.json и чертежите му) като при\n"
      "                           строенето на ВЕЛТ и записва във файла ПРОГРАМА програма за\n"
      "                           ученика, която носи теста в себе си. Програмата не чете\n"
      "                           нищо друго и се стартира без компилатор и без мрежа.\n"
      "  --player ФАЙЛ            Празната програма за ученика (velt-player), от която се\n"
      "                           прави програмата; без опцията - инсталираната с ВЕЛТ.\n"
      "  -h, --help               Показва тази помощ.\n"
      "\n"
      "Изход: 0, когато програмата е записана; 1, когато тестът има грешки или програмата\n"
      "не може да се направи (грешките се извеждат на stderr); 2 при грешна употреба.\n"_s;

// Converts to UTF-8 because the messages are Cyrillic; fputs adds no newline, so each text carries
// its own.
void write(std::FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

// Prints the problem and a pointer to --help on stderr, and returns 2, the exit code the usage
// text gives for wrong usage.
int misuse(const QString &what)
{
    write(stderr, u"velt-editor: %1\nВижте velt-editor --help.\n"_s.arg(what));
    return 2;
}

} // namespace

// Tries VELT_PLAYER_FROM_EDITOR relative to the editor's folder first, then velt-player beside the
// editor. The first that is a regular file wins; the result is empty when neither is.
QString installedPlayer()
{
    const QDir beside(QCoreApplication::applicationDirPath());
    for (const QString &path :
        { beside.filePath(QStringLiteral(VELT_PLAYER_FROM_EDITOR)), beside.filePath(u"velt-player"_s) }) {
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return QString();
}

// Returns 0 when the program is written or help is shown, 1 when the test has faults or no player
// is found, and 2 for wrong usage.
int runEditorCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption exportOption(u"export"_s);
    const QCommandLineOption playerOption(u"player"_s, QString(), u"ФАЙЛ"_s);
    const QCommandLineOption helpOption(QStringList { u"h"_s, u"help"_s });
    parser.addOptions({ exportOption, playerOption, helpOption });
    // Parsing fails either on an unknown option or on any other error, which is reported as a
    // missing value after --player, the one option that takes a value.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString &name = parser.unknownOptionNames().constFirst();
            // A one-letter name gets one dash and a longer one two, so "x" is shown as "-x" and
            // "foo" as "--foo".
            return misuse(u"непозната опция „%1%2“."_s.arg(name.size() == 1 ? u"-"_s : u"--"_s, name));
        }
        return misuse(u"след --player трябва да стои пътят до празната програма за ученика."_s);
    }
    // Help is checked before anything else, so --help with other arguments still prints the usage
    // to stdout and exits 0.
    if (parser.isSet(helpOption)) {
        write(stdout, kUsage);
        return 0;
    }
    if (!parser.isSet(exportOption)) {
        write(stderr, kUsage);
        return 2;
    }
    const QStringList paths = parser.positionalArguments();
    // Exactly two positional arguments are taken: the test's folder, then the file the program is
    // written to.
    if (paths.size() != 2)
        return misuse(
            u"--export иска две неща: папката на теста и файла, в който да се запише програмата."_s);

    const QString &folder = paths.at(0);
    // An explicit --player path is used as given and is not checked here; only the fallback lookup
    // can come back empty.
    const QString player = parser.isSet(playerOption) ? parser.value(playerOption) : installedPlayer();
    if (player.isEmpty()) {
        write(stderr,
            u"velt-editor: празната програма за ученика (velt-player) не е намерена до редактора, в „%1“; "
            "дайте пътя до нея с --player.\n"_s.arg(QCoreApplication::applicationDirPath()));
        return 1;
    }
    const PupilExport result = exportPupilProgram(folder, player, paths.at(1));
    // Warnings are printed even when there are faults, each prefixed with the folder so the
    // teacher sees which test they belong to.
    for (const QString &warning : result.warnings)
        write(stderr, u"%1: предупреждение: %2\n"_s.arg(folder, warning));
    for (const QString &fault : result.faults)
        write(stderr, u"%1: %2\n"_s.arg(folder, fault));
    if (!result.faults.isEmpty()) {
        write(stderr, u"Програмата за ученика не е направена.\n"_s);
        return 1;
    }
    write(stdout, u"Програмата за ученика е записана в „%1“.\n"_s.arg(paths.at(1)));
    return 0;
}

} // namespace Velt
