// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>

namespace Velt {

// A hostile bank of many answers or fields must not hold the build up: its
// check grows with the size of the bank, never with its square. The tests
// bound the processor's time, which other programs on the machine do not
// stretch as they stretch the clock on the wall.
namespace LargeBankSize {

// Unoptimised and with the sanitizers every check runs ten to thirty times
// slower: there fewer items keep the suite short, while a check that grows
// with the square still takes half a minute.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr int kPercent = 30;
constexpr std::clock_t kBound = 5 * CLOCKS_PER_SEC;
#else
constexpr int kPercent = 100;
constexpr std::clock_t kBound = CLOCKS_PER_SEC;
#endif

// How many items stand for `optimised` of them in this build.
constexpr int items(int optimised)
{
    return optimised / 100 * kPercent;
}

} // namespace LargeBankSize

} // namespace Velt
