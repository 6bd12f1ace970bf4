// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/permutations.h"

#include <QString>

namespace Velt {

// An answer order written as the bank rows of its boxes, "4213" for box 1
// showing answer 4 and so on, as a teacher would read it.
inline QString orderDigits(const AnswerOrder &order)
{
    QString digits;
    for (const int answer : order)
        digits += QString::number(answer + 1);
    return digits;
}

} // namespace Velt
