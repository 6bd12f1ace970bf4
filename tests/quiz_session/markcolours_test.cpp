// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/colours.h"
#include "quiz_session/markcolours.h"

#include <gtest/gtest.h>

namespace Velt {

namespace {

using Mark = ReviewMarks::Mark;

// The sign beside a caption says what its colour says, for a pupil who
// cannot tell green from red: each mark has its colour, wherever it stands.
TEST(OptionColours, FollowTheMarks)
{
    EXPECT_EQ(MarkColours::optionColours({ Mark::Wrong, Mark::None, Mark::None, Mark::Right, Mark::None }),
        (std::array<quint32, BankLimits::kMaxAnswers> {
            kRed, kWindowBlue, kWindowBlue, kGreen, kWindowBlue }));
    EXPECT_EQ(MarkColours::optionColours({ Mark::None, Mark::None, Mark::None, Mark::None, Mark::Right }),
        (std::array<quint32, BankLimits::kMaxAnswers> {
            kWindowBlue, kWindowBlue, kWindowBlue, kWindowBlue, kGreen }));
}

TEST(StripColour, GreenOnlyForARightAnswer)
{
    EXPECT_EQ(MarkColours::stripColour(Verdict::Right), kGreen);
    EXPECT_EQ(MarkColours::stripColour(Verdict::Wrong), kRed);
    EXPECT_EQ(MarkColours::stripColour(Verdict::Unanswered), kRed);
}

} // namespace

} // namespace Velt
