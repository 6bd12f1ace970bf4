// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/paperoptions.h"

#include <optional>

class QString;
class QWidget;

namespace Velt {

// Asks the teacher how the test goes on paper: how many variants, large
// print, the keys and the solutions. Nothing when she cancels.
std::optional<PaperOptions> askPaperOptions(QWidget *parent, const QString &title);

} // namespace Velt
