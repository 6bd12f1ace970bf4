// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Velt {

// velt-editor's command line, for scripts and tests: --export FOLDER OUT
// makes a pupil's program of a test, --deb FOLDER OUTDIR [--name NAME] its
// Debian package, --player PATH names the empty player to make it from,
// --help says so in Bulgarian. Faults go to stderr. The status: 0 when the
// program or package was written, 1 when the test or the player kept it
// from being made, 2 when the command line is wrong. Needs what
// carriedPayload needs.
int runEditorCommand(const QStringList &arguments);

} // namespace Velt
