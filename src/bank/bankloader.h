// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/questionbank.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace Velt {

struct BankLoad
{
    std::unique_ptr<QuestionBank> bank;
    // The files of the folder the bank is made of (see bankFileNames); empty
    // when there is no bank.
    QStringList files;
    // Why there is no bank: every fault of the folder, in Bulgarian.
    QStringList faults;
    // What the teacher should look at even though the bank loads: unused
    // files in the folder, a figure's description without the figure.
    QStringList warnings;
};

// A check a caller adds to those of checkBank: its faults, in Bulgarian.
using ExtraBankCheck = std::function<QStringList(const BankFile &)>;

// Reads and checks a bank folder. A bank is returned only when it has no
// fault at all, so that a run never starts on a bank it cannot hold.
BankLoad loadBank(const QString &folder, const ExtraBankCheck &extraCheck = nullptr);

// The same for a bank already read from `folder` by readBankFolder, so that
// a caller that goes on with what it read reads the folder only once.
BankLoad loadBank(
    const BankFileRead &read, const QString &folder, const ExtraBankCheck &extraCheck = nullptr);

// Reads the bank the build compiled into the program. The build has checked
// it whole and refuses to compile in a bank with any fault, so the start
// checks again only what a run cannot be built without (checkRunShape), and
// leaves the figures to be decoded when they are shown.
BankLoad loadCompiledBank(const QString &folder);

// Where the bank compiled into the program lives.
inline constexpr const char *kShippedBankFolder = ":/bank";

} // namespace Velt
