// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// How the editor bench names what it times, each followed by the folder
// ("Checker: scan-bomb figure"), so that the table can set the editor's
// opening of a folder beside the checker's.
namespace EditorCase {
inline constexpr char kChecker[] = "Checker: ";
inline constexpr char kOpening[] = "Editor opens: ";
inline constexpr char kTyping[] = "Editor types a letter: ";
} // namespace EditorCase

} // namespace Velt
