// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <optional>

namespace Velt {

// The character a named reference stands for in HTML ("nbsp" for "&nbsp;"),
// as the HTML editors of Moodle write them: every name of HTML 4.01, and
// "apos". Case matters ("Alpha" is not "alpha").
std::optional<char32_t> namedEntity(QStringView name);

} // namespace Velt
