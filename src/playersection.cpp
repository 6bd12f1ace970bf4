// SPDX-License-Identifier: GPL-3.0-or-later
// The section a player carries its test in. It is velt-player's alone: every
// other program would carry 8 MiB of zeros for nothing.
#include "playersection.h"

#include "bank/carriedsection.h"

#include <array>

namespace Velt {

namespace {

struct Section
{
    std::array<char, CarriedSection::kMarkerSize> marker;
    std::array<uchar, CarriedSection::kSize - CarriedSection::kMarkerSize> rest;
};
static_assert(sizeof(Section) == CarriedSection::kSize);

// Constant and not all zeros, so the compiler puts it in .rodata, bytes that
// the file holds, and not in .bss, which is only zeroed at the start: the
// editor fills it in the file.
[[gnu::used]] const Section kSection { CarriedSection::kMarker, {} };

} // namespace

const uchar *playerSection()
{
    // The compiler sees an empty section here. Read through a pointer it
    // cannot follow, what the start finds comes from the file, filled after
    // the build, and is never folded into the empty section it was built as.
    const Section *volatile section = &kSection;
    return reinterpret_cast<const uchar *>(section);
}

} // namespace Velt
