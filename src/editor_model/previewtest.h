// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "bank/bankloader.h"
#include "pupil_export/resourcetree.h"

#include <memory>

namespace Velt {

// The test in memory as a pupil's program of it runs it: what
// carriedPayload makes of it, registered under a root of its own as the
// player registers its section, and read as the player reads it
// (loadCompiledBank), so that the preview shows the very texts and figures'
// pixels the exported program and the package show. A bank only when the
// check found no fault; the mount is kept with it for as long as the bank
// lives, as the bank reads its figures from there when they are shown.
struct PreviewLoad
{
    std::unique_ptr<MountedTree> mount;
    BankLoad load;
};

// Needs what carriedPayload needs.
PreviewLoad loadPreview(const BankFile &bank);

} // namespace Velt
