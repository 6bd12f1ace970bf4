// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankloader.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velt {

// The bank compiled into the program, freshly loaded for each test as the
// program loads it.
class ShippedBankTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BankLoad load = loadCompiledBank(QString::fromLatin1(kShippedBankFolder));
        ASSERT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
        bank = std::move(load.bank);
    }
    const Question &question(int q) const { return bank->questions().at(static_cast<std::size_t>(q)); }
    std::unique_ptr<QuestionBank> bank;
};

} // namespace Velt
