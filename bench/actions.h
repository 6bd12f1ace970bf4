// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pupil.h"

#include <memory>
#include <vector>

namespace Velt {

// What the actions of one benchmark share: the random source of every run
// they start, and the pupil, kept from one action to the next as long as the
// action can be taken again where the last one left off.
struct ActionRun
{
    SeededRandom random;
    std::unique_ptr<Pupil> pupil;
    int performed = 0;
};

// One thing a pupil does. prepare brings the run to where the action can be
// taken and is not measured; perform is the action, measured.
struct PupilAction
{
    const char *name;
    void (*prepare)(ActionRun &run);
    void (*perform)(ActionRun &run);
    // How often to measure it when each time needs a new window; 0 leaves
    // the count to the benchmark library.
    int iterations;
};

// The run start, showing a position, one answer, Forward, Forward onto a
// figure not shown before, Evaluate and one review step, in this order.
const std::vector<PupilAction> &pupilActions();

} // namespace Velt
