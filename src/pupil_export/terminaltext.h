// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velt {

// `text` as the editor's command line writes it to a terminal: every
// character a terminal would obey rather than show, written as its number
// instead (ESC as \x1B, U+009B as \x9B, U+202E as \u202E). Those are the C0
// controls, DEL, the C1 controls and the marks that turn the direction of
// writing. Names, paths and dpkg-deb's words thus cannot clear the screen,
// move the cursor, hide or reorder what is written. The line feed alone
// stays, as the messages and dpkg-deb's words come in lines and it can
// neither take back nor hide a character.
QString terminalText(const QString &text);

} // namespace Velt
