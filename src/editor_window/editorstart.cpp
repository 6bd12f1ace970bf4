// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/editorstart.h"

#include "editor_window/editorwindow.h"
#include "quiz_window/pupilprogram.h"
#include "startup/displayconnection.h"
#include "startup/sessionbus.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Checks that the environment names a display or a platform plugin. A variable that is set but
// empty counts as unset, so an exported empty DISPLAY does not pass.
bool hasDisplay()
{
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" }) {
        const char *value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

void installQtTranslations(QCoreApplication &application)
{
    // Qt's own dialogs and buttons (a file dialog's «Отказ», a message box's
    // «Да»): a teacher reads Bulgarian throughout. Without Debian's
    // translations installed they stay English, and nothing else changes.
    auto *translator = new QTranslator(&application);
    // The translator is a child of the application and lives as long as it does. If the load
    // fails, nothing is installed and the translator is freed at once.
    if (translator->load(QLocale(QLocale::Bulgarian, QLocale::Bulgaria), u"qtbase"_s, u"_"_s,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// mid(1) drops the program's name. For example, [velt-editor, --help] is one option and runs the
// command line, [velt-editor, tests] is one folder and opens the window, and [velt-editor, a, b]
// is two folders and runs the command line.
bool isCommandLineRun(const QStringList &arguments)
{
    const QStringList given = arguments.mid(1);
    if (given.size() > 1)
        return true;
    return given.size() == 1 && given.constFirst().startsWith(u'-');
}

int runEditorWindow(int &argc, char **argv)
{
    // This check runs before any QApplication is made; without a display the program explains why
    // and exits with status 1.
    if (!hasDisplay()) {
        explainMissingDisplay();
        return 1;
    }
    keepSessionBusFromAutolaunching();
    std::unique_ptr<QApplication> application;
    // The application is made inside connectToDisplay's callback; installQtTranslations below
    // dereferences it, so that callback must have made it.
    connectToDisplay([&] { application = std::make_unique<QApplication>(argc, argv); });
    applyProgramStyle();
    installQtTranslations(*application);
    EditorWindow window;
    window.show();
    const QStringList arguments = QCoreApplication::arguments();
    // Only the first argument after the program's name is opened as a folder; a path that holds no
    // test starts a new test there.
    if (arguments.size() > 1)
        window.openFolder(arguments.at(1));
    return QApplication::exec();
}

} // namespace Velt
