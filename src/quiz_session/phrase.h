// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velt {

// The question text with its first run of underscores replaced by the
// answer, a blank on either side. A blank that followed the run gives way
// to the inserted one; any other character stays, so «Start ___.» keeps its
// full stop. A text without an underscore gets the answer appended.
QString completedPhrase(const QString &question, const QString &answer);

} // namespace Velt
