// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankloader.h"

#include "bank/bankcheck.h"

namespace Velt {

// Reads the folder with readBankFolder's default way of reading figures, then hands the result to
// the overload below, so both entries apply the same checks in the same order.
BankLoad loadBank(const QString &folder, const ExtraBankCheck &extraCheck)
{
    return loadBank(readBankFolder(folder), folder, extraCheck);
}

BankLoad loadBank(const BankFileRead &read, const QString &folder, const ExtraBankCheck &extraCheck)
{
    BankLoad load;
    load.faults = read.faults;
    load.warnings = read.warnings;
    // The checks run only on a parsed file; when parsing failed, the read's own faults are already
    // there and keep the bank from being made.
    if (read.parsed) {
        load.faults += checkBank(read.file);
        if (extraCheck)
            load.faults += extraCheck(read.file);
        load.warnings += bankWarnings(read.file);
    }
    // Faults from reading, checkBank and the extra check all count, while warnings never stop the
    // bank; files is filled only together with bank, so it stays empty when there is none.
    if (load.faults.isEmpty()) {
        load.bank = std::make_unique<QuestionBank>(read.file, folder);
        load.files = bankFileNames(read.file);
    }
    return load;
}

BankLoad loadCompiledBank(const QString &folder)
{
    // Warnings from the read are not carried over here, and only checkRunShape is added: no
    // checkBank, no extra check, no bankWarnings.
    BankFileRead read = readBankFolder(folder, FigureReading::AsCompiledIn);
    BankLoad load;
    load.faults = read.faults;
    if (read.parsed)
        load.faults += checkRunShape(read.file);
    if (load.faults.isEmpty())
        load.bank = std::make_unique<QuestionBank>(read.file, folder);
    return load;
}

} // namespace Velt
