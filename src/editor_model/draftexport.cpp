// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/draftexport.h"

#include "pupil_export/carriedpayload.h"

namespace Velt {

PupilExport exportTestInMemory(const BankFile &bank, const QString &playerPath, const QString &outPath)
{
    // The bank in memory becomes the carried payload, and the export's result, success or failure,
    // is returned as it is.
    return exportPupilProgram(carriedPayload(bank), playerPath, outPath);
}

PackageExport exportPackageInMemory(
    const BankFile &bank, const QString &playerPath, const QString &outDir, const QString &name)
{
    // As above, with the package's folder and name passed through.
    return exportPupilPackage(carriedPayload(bank), playerPath, outDir, name);
}

} // namespace Velt
