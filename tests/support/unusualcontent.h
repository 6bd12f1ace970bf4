// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"

#include <functional>
#include <ostream>
#include <vector>

namespace Velt {

// What a teacher may well write into a test of three questions, each within
// what bank.json allows though not what the checks take: the rows that the
// bank's writer and the editor's saving must both keep as they are.
struct UnusualContent
{
    const char *name;
    std::function<void(BankFile &)> write;

    friend void PrintTo(const UnusualContent &content, std::ostream *out) { *out << content.name; }
};

std::vector<UnusualContent> unusualContents();

} // namespace Velt
