// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/draftexport.h"

#include "bank/bankwriter.h"

#include <QTemporaryDir>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Writes the bank into a folder that lives as long as the call and runs
// `exportFrom` on it; a fault in writing comes back as the export's fault.
template<typename Export, typename Exporter>
Export exportFromDraft(const BankFile &bank, const Exporter &exportFrom)
{
    QTemporaryDir folder;
    Export failed;
    if (!folder.isValid()) {
        failed.faults = QStringList { u"Не може да се направи временна папка за теста: %1."_s.arg(
            folder.errorString()) };
        return failed;
    }
    const QString fault = writeBankFolder(bank, folder.path());
    if (!fault.isEmpty()) {
        failed.faults = QStringList { fault };
        return failed;
    }
    return exportFrom(folder.path());
}

} // namespace

PupilExport exportTestInMemory(const BankFile &bank, const QString &playerPath, const QString &outPath)
{
    return exportFromDraft<PupilExport>(
        bank, [&](const QString &folder) { return exportPupilProgram(folder, playerPath, outPath); });
}

PackageExport exportPackageInMemory(
    const BankFile &bank, const QString &playerPath, const QString &outDir, const QString &name)
{
    return exportFromDraft<PackageExport>(
        bank, [&](const QString &folder) { return exportPupilPackage(folder, playerPath, outDir, name); });
}

} // namespace Velt
