// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankloader.h"

#include <QString>

namespace Velt {

// Reads and checks a bank folder as a program is made of it, by the build
// before it compiles the bank in and by the editor before it exports it:
// every check of loadBank, the title's fit in the window's font, and among
// the warnings the one for a run whose questions come in one order at every
// start. Needs a QGuiApplication on which installWindowFont() has been called.
BankLoad checkProgramBank(const QString &folder);

// The same for a bank already read from `folder` by readBankFolder.
BankLoad checkProgramBank(const BankFileRead &read, const QString &folder);

} // namespace Velt
