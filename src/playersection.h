// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace Velt {

// The player's section (CarriedSection::kSize bytes), as the file on the
// disk holds it: empty as built, or filled by the editor's export.
const uchar *playerSection();

} // namespace Velt
