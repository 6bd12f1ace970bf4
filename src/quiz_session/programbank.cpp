// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/programbank.h"

#include "quiz_session/titlefit.h"
#include "run/questionorder.h"
#include "run/runstart.h"

namespace Velt {

BankLoad checkProgramBank(const QString &folder)
{
    return checkProgramBank(readBankFolder(folder), folder);
}

BankLoad checkProgramBank(const BankFileRead &read, const QString &folder)
{
    BankLoad load = loadBank(read, folder, checkTitleFits);
    // Not a fault of the bank: the program runs it as designed. The teacher
    // may still want to know that the questions will not be shuffled.
    if (load.bank) {
        const QString orderWarning = singleOrderWarning(runLength(*load.bank));
        if (!orderWarning.isEmpty())
            load.warnings << orderWarning;
    }
    return load;
}

} // namespace Velt
