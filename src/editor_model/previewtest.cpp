// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/previewtest.h"

#include "pupil_export/carriedpayload.h"

namespace Velt {

using namespace Qt::StringLiterals;

PreviewLoad loadPreview(const BankFile &bank)
{
    PreviewLoad preview;
    CarriedPayload carried = carriedPayload(bank);
    // Faults from carriedPayload end the load at once, with no mount and no bank.
    if (!carried.faults.isEmpty()) {
        preview.load.faults = carried.faults;
        return preview;
    }
    preview.mount = MountedTree::mount(std::move(carried.tree));
    // A failed mount gives one fault of its own, and the result again holds no bank.
    if (!preview.mount) {
        preview.load.faults << u"Тестът не може да се подготви за преглед."_s;
        return preview;
    }
    preview.load = loadCompiledBank(preview.mount->folder());
    return preview;
}

} // namespace Velt
