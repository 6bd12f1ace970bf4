// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velt {

// The empty player the package installs with the editor
// (/usr/lib/velt/velt-player beside /usr/bin/velt-editor), or else the one
// built beside it in the build folder; empty when there is neither.
QString installedPlayer();

// Why there is no installed player, in Bulgarian, for a teacher: where it
// was looked for.
QString missingPlayerFault();

} // namespace Velt
