// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz_session/colours.h"

#include <QColor>

namespace Velt {

// The one place that turns a design colour into a QColor.
inline QColor fromBgr(quint32 bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
        static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace Velt
