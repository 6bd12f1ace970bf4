// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/pagination.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Velt {

void PrintTo(const BlockPlace &place, std::ostream *out)
{
    *out << "{page " << place.page << ", top " << place.top << ", scale " << place.scale << "}";
}

namespace {

// Pages 100 tall, blocks 10 apart.
constexpr double kPage = 100;
constexpr double kGap = 10;

struct PaginationCase
{
    std::string name;
    std::vector<double> heights;
    std::vector<BlockPlace> places;
};

void PrintTo(const PaginationCase &row, std::ostream *out)
{
    *out << row.name;
}

class Pagination : public ::testing::TestWithParam<PaginationCase>
{
};

TEST_P(Pagination, PutsEachBlockWholeOnOnePage)
{
    EXPECT_EQ(paginate(GetParam().heights, kPage, kGap), GetParam().places);
}

INSTANTIATE_TEST_SUITE_P(Blocks, Pagination,
    ::testing::Values(PaginationCase { "NoBlocks", {}, {} },
        PaginationCase { "ThreeThatFitOnePage", { 30, 30, 20 }, { { 0, 0, 1 }, { 0, 40, 1 }, { 0, 80, 1 } } },
        PaginationCase { "TwoThatFillThePageExactly", { 45, 45 }, { { 0, 0, 1 }, { 0, 55, 1 } } },
        // The second would end at 110: it goes whole to the next page,
        // where it stands at the top without a gap.
        PaginationCase { "OneThatDoesNotFitBeginsTheNextPage", { 60, 40, 10 },
            { { 0, 0, 1 }, { 1, 0, 1 }, { 1, 50, 1 } } },
        // Its gap alone would not fit either.
        PaginationCase { "AfterAFullPage", { 100, 5 }, { { 0, 0, 1 }, { 1, 0, 1 } } },
        PaginationCase { "TallerThanAPageIsScaledOntoAPageOfItsOwn", { 30, 250, 30 },
            { { 0, 0, 1 }, { 1, 0, 0.4 }, { 2, 0, 1 } } },
        PaginationCase { "TallerThanAPageFirst", { 200 }, { { 0, 0, 0.5 } } },
        PaginationCase {
            "EmptyBlocksTakeOnlyTheirGap", { 0, 0, 90 }, { { 0, 0, 1 }, { 0, 10, 1 }, { 1, 0, 1 } } }),
    [](const ::testing::TestParamInfo<PaginationCase> &info) { return info.param.name; });

} // namespace

} // namespace Velt
