// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/permutations.h"
#include "support/orderdigits.h"

#include <gtest/gtest.h>

#include <set>

namespace Velt {

namespace {

// One case for the table check: row `row` of answerOrdersOf(k) should print through orderDigits as
// the digit string `order`.
struct PermutationRow
{
    // Also the test-name suffix given by the name generator, so each must be unique and a valid
    // gtest name.
    const char *name;
    int k;
    int row;
    const char *order;
};

class PermutationTable : public ::testing::TestWithParam<PermutationRow>
{
};

TEST_P(PermutationTable, RowIsTheLexicographicOrder)
{
    // The table is held by const reference, so nothing here copies or changes it.
    const std::vector<AnswerOrder> &table = answerOrdersOf(GetParam().k);
    // Stops the case before at() would throw on a row past the end of the table.
    ASSERT_LT(GetParam().row, static_cast<int>(table.size()));
    EXPECT_EQ(orderDigits(table.at(static_cast<std::size_t>(GetParam().row))),
        QString::fromLatin1(GetParam().order));
}

// The rows follow lexicographic order. For k = 4 each first digit owns 3! = 6 rows, so rows 18 to
// 23 start with 4, and row 20 is the third of those: 4213. For k = 5 each first digit owns 4! = 24
// rows, so row 24 opens the block of 2: 21345.
INSTANTIATE_TEST_SUITE_P(Rows, PermutationTable,
    ::testing::Values(PermutationRow { "TwoFirst", 2, 0, "12" }, PermutationRow { "TwoLast", 2, 1, "21" },
        PermutationRow { "ThreeRow2", 3, 2, "213" }, PermutationRow { "FourRow2", 4, 2, "1324" },
        PermutationRow { "FourRow20", 4, 20, "4213" }, PermutationRow { "FourLast", 4, 23, "4321" },
        PermutationRow { "FiveFirst", 5, 0, "12345" }, PermutationRow { "FiveSecond", 5, 1, "12354" },
        PermutationRow { "FiveThird", 5, 2, "12435" }, PermutationRow { "FiveRow24", 5, 24, "21345" },
        PermutationRow { "FiveLast", 5, 119, "54321" }),
    [](const auto &info) { return std::string(info.param.name); });

// The table holds every permutation exactly once when three things are true: its size is k!, the
// set of its rows has that same size, and it is sorted.
TEST(PermutationTable, HoldsEveryOrderOnceInAscendingOrder)
{
    for (int k = 2; k <= 5; ++k) {
        const std::vector<AnswerOrder> &table = answerOrdersOf(k);
        // The set has as many entries as the table only when no row repeats.
        const std::set<AnswerOrder> distinct(table.begin(), table.end());
        int expected = 1;
        // Builds k! as a product, for example 2·3·4·5 = 120 for k = 5.
        for (int f = 2; f <= k; ++f)
            expected *= f;
        EXPECT_EQ(static_cast<int>(table.size()), expected) << "k = " << k;
        EXPECT_EQ(static_cast<int>(distinct.size()), expected) << "k = " << k;
        EXPECT_TRUE(std::is_sorted(table.begin(), table.end())) << "k = " << k;
    }
}

// Counts outside 2 to 5, on either side, give an empty table.
TEST(PermutationTable, NoTableBeyondFiveAnswers)
{
    EXPECT_TRUE(answerOrdersOf(0).empty());
    EXPECT_TRUE(answerOrdersOf(6).empty());
}

} // namespace

} // namespace Velt
