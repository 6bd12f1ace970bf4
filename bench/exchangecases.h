// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Velt {

// How the exchange bench's names begin, so that the table holds each to its
// target. The bench ends each name with what was timed: "Moodle XML of 1,000
// questions (5.0 MB) to the choosing list".
namespace ExchangeCase {
inline constexpr char kImport[] = "Moodle XML of ";
inline constexpr char kPaper[] = "PDF of ";
} // namespace ExchangeCase

} // namespace Velt
