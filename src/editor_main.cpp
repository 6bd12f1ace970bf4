// SPDX-License-Identifier: GPL-3.0-or-later
// velt-editor: the teacher's editor. Its window is still to come; the
// command line makes a pupil's program of a test folder.
#include "pupil_export/editorcommand.h"
#include "quiz_session/windowfont.h"

#include <QGuiApplication>

using namespace Velt;

int main(int argc, char *argv[])
{
    // The export shows nothing, but it measures the title in the window's
    // font, which takes a platform; a screen's settings must not change
    // what it measures, as in the build's check.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    installWindowFont();
    return runEditorCommand(QCoreApplication::arguments());
}
