// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/boundedread.h"

#include <QFile>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace Velt {

namespace {

// A file of `actual` bytes read as one the file system said had `expected`
// bytes: what comes back, and that it holds no more memory than it needs.
struct BoundedCase
{
    const char *name;
    qint64 actual;
    qint64 expected;
    qint64 limit;
    qint64 read;
};

class BoundedRead : public ::testing::TestWithParam<BoundedCase>
{
};

TEST_P(BoundedRead, ReadsWhatIsThereUpToOneBytePastTheLimit)
{
    const BoundedCase &row = GetParam();
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(QByteArray(row.actual, 'x'));
    file.seek(0);

    const QByteArray bytes = readBounded(file, row.expected, row.limit);
    EXPECT_EQ(bytes.size(), row.read);
    EXPECT_LE(bytes.capacity(), row.read + 64);
}

INSTANTIATE_TEST_SUITE_P(Rows, BoundedRead,
    ::testing::Values(BoundedCase { "SmallFileUnderALargeLimit", 5000, 5000, 1 << 20, 5000 },
        BoundedCase { "ExactlyTheLimit", 4096, 4096, 4096, 4096 },
        BoundedCase { "OverTheLimitByMore", 10000, 10000, 4096, 4097 },
        BoundedCase { "GrewAfterItWasLookedAt", 3000, 1000, 4096, 3000 },
        BoundedCase { "GrewPastTheLimit", 9000, 1000, 4096, 4097 },
        BoundedCase { "ShrankAfterItWasLookedAt", 1000, 3000, 4096, 1000 },
        BoundedCase { "Empty", 0, 0, 4096, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
