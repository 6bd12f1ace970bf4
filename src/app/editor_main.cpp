// SPDX-License-Identifier: GPL-3.0-or-later
// velt-editor: the teacher's editor. Without arguments it opens its window
// on a new test, with a folder on the test in it; an option runs the
// command line, which makes a pupil's program of a test folder, puts the
// test on paper or carries it to and from Moodle.
#include "app/editorcommand.h"
#include "app/exchangecommand.h"
#include "editor_window/editorstart.h"
#include "quiz_session/windowfont.h"

#include <QGuiApplication>

using namespace Velt;

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!isCommandLineRun(arguments))
        return runEditorWindow(argc, argv);
    // The export shows nothing, but it measures the title in the window's
    // font, which takes a platform; a screen's settings must not change
    // what it measures, as in the build's check.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    installWindowFont();
    if (isExchangeCommand(QCoreApplication::arguments()))
        return runExchangeCommand(QCoreApplication::arguments());
    return runEditorCommand(QCoreApplication::arguments());
}
