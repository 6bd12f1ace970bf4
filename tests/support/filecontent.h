// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace Velt {

// The bytes of the file at `path`; empty when it cannot be read, which a
// test then finds unequal to what it expected.
QByteArray fileContent(const QString &path);

} // namespace Velt
