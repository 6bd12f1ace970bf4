// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankcheck.h"
#include "editor_model/editordocument.h"

#include <QList>

namespace Velt {

struct DocumentChecks
{
    // What keeps the test from being exported: what the build would refuse
    // in it, each beside its field.
    QList<BankFault> faults;
    // What the build would only warn of.
    QList<BankFault> warnings;
};

// Checks a document as the build checks the saved test, in the order the
// build reports: the figures' faults, checkBank's, and the title's fit,
// which is measured in the window's font (installWindowFont).
DocumentChecks checkDocument(const EditorDocument &document);

} // namespace Velt
