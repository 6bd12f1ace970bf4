// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/draftexport.h"

#include "bank/bankwriter.h"

#include <QTemporaryDir>

namespace Velt {

using namespace Qt::StringLiterals;

PupilExport exportTestInMemory(const BankFile &bank, const QString &playerPath, const QString &outPath)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return { { u"Не може да се направи временна папка за теста: %1."_s.arg(folder.errorString()) }, {} };
    const QString fault = writeBankFolder(bank, folder.path());
    if (!fault.isEmpty())
        return { { fault }, {} };
    return exportPupilProgram(folder.path(), playerPath, outPath);
}

} // namespace Velt
