// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QCoreApplication;

namespace Velt {

// Whether velt-editor's arguments (the program's name first) ask for its
// command line, which runs without a window: an option such as --export or
// --help, or more than one folder, which the command line refuses with its
// usage. No argument or a single folder opens the window.
bool isCommandLineRun(const QStringList &arguments);

// Qt's own texts in Bulgarian, where the system has Qt's translations.
void installQtTranslations(QCoreApplication &application);

// The editor's window, on the test in the folder the arguments name or on a
// new test, until the teacher closes it: the look of the pupil's window and
// its font, on the desktop's display. Returns the program's exit status.
int runEditorWindow(int &argc, char **argv);

} // namespace Velt
