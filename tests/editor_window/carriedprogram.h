// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace Velt {

// Where the built player's empty section starts: an export fills it in its
// copy, at the same place. -1 when the player has none.
qsizetype emptySectionAt(const QByteArray &player);

// The resource tree a program carries in its section at `section`, as the
// player reads it, unpacked; empty when it carries none or a damaged one.
QByteArray carriedBy(const QByteArray &program, qsizetype section);

} // namespace Velt
