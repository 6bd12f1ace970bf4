// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "pupil_export/pupilexport.h"
#include "pupil_export/pupilpackage.h"

#include <QString>

namespace Velt {

// Makes a pupil's program of the test in memory, as it stands in the editor
// and not as it was last saved, carried as the preview shows it
// (carriedPayload). Nothing is written but the program: the teacher's
// folder and the editor's saved state are not touched. Needs what
// carriedPayload needs.
PupilExport exportTestInMemory(const BankFile &bank, const QString &playerPath, const QString &outPath);

// The same for the Debian package velt-NAME in outDir (exportPupilPackage).
PackageExport exportPackageInMemory(
    const BankFile &bank, const QString &playerPath, const QString &outDir, const QString &name);

} // namespace Velt
