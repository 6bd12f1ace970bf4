// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace Velt {

// Where the run's random values come from: values r with 0 <= r < 1. The
// program seeds one from the clock; tests script the values they need.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Seeded from the clock, or from a seed taken from it once, so that drawing
// again from that seed draws the same values: a print preview and the print
// that follows show the same variants.
class ClockRandomSource final : public RandomSource
{
public:
    ClockRandomSource();
    explicit ClockRandomSource(std::uint64_t seed);
    static std::uint64_t clockSeed();
    double next() override;

private:
    std::mt19937_64 m_engine;
};

} // namespace Velt
