// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scriptedrandom.h"

#include <stdexcept>
#include <utility>

namespace Velt {

ScriptedRandom::ScriptedRandom(std::vector<double> values)
    : m_values(std::move(values))
{
}

double ScriptedRandom::next()
{
    // Each call hands out the next value and advances m_next, which drawn() reports; past the end
    // it throws rather than repeat one.
    if (m_next >= static_cast<int>(m_values.size()))
        throw std::out_of_range("the scripted random values ran out");
    return m_values[static_cast<std::size_t>(m_next++)];
}

} // namespace Velt
