// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velt {

// Why a question of a Moodle type other than multiple choice does not come
// in, the type named as Moodle's Bulgarian pages name it: "truefalse",
// "shortanswer", "numerical", "matching", "essay", "description" and the
// rest, as Moodle XML and GIFT write them.
QString otherTypeReason(const QString &moodleType);

} // namespace Velt
