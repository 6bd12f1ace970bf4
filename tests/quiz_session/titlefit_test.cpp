// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/banksettings.h"
#include "quiz_session/titlefit.h"
#include "support/bankfixture.h"

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Titles whose cut does not depend on the font: a line break ends the one
// line the label shows, whatever the width of the letters before it.
struct TitleCase
{
    // Also names the test case, through the name generator given to INSTANTIATE_TEST_SUITE_P.
    const char *name;
    const char *title;
    // The one message checkTitleFits must return, compared whole, in the UTF-8 it is written in.
    const char *fault;
};

class TitleCheck : public ::testing::TestWithParam<TitleCase>
{
};

// Puts the case's title into the fixture's settings, builds a three-question bank and expects
// exactly one fault naming the title's length and how much of it fits.
TEST_P(TitleCheck, NamesHowMuchOfTheTitleFits)
{
    QStringList settings = Fixture::settings();
    settings[SettingsRow::kTitle] = QString::fromUtf8(GetParam().title);
    const QStringList faults = checkTitleFits(Fixture::bank(3, settings));
    // Asserted rather than expected, so that first() is never called on an empty list.
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults.first().toStdString(), GetParam().fault);
}

// Lengths count characters, not UTF-16 units: "Ъгъл 𝛼\nи 𝛽" is 4+1+1+1+1+1+1 = 10, with each 𝛼 and
// 𝛽 counted once.
INSTANTIATE_TEST_SUITE_P(Cut, TitleCheck,
    ::testing::Values(
        TitleCase { "AtALineBreak", "Ъгли\nи триъгълници",
            "Заглавието на теста е дълго 18 знака, а на реда за заглавие в прозореца се побират първите "
            "4 знака, до „Ъгли“." },
        TitleCase { "LongLineQuotedByItsEnd", "Мярка на ъгли в триъгълник\nи задачи",
            "Заглавието на теста е дълго 35 знака, а на реда за заглавие в прозореца се побират първите "
            "26 знака, до „…на ъгли в триъгълник“." },
        TitleCase { "CharacterBeyondTheBasicPlaneCountsOnce", "Ъгъл 𝛼\nи 𝛽",
            "Заглавието на теста е дълго 10 знака, а на реда за заглавие в прозореца се побират първите "
            "6 знака, до „Ъгъл 𝛼“." },
        TitleCase { "NothingBeforeTheBreak", "\nЪгли",
            "Заглавието на теста е дълго 5 знака, а на реда за заглавие в прозореца се побират първите 0 "
            "знака." }),
    [](const auto &info) { return std::string(info.param.name); });

// A title that fits the title line gives no fault at all.
TEST(TitleCheck, ShippedTitlePasses)
{
    QStringList settings = Fixture::settings();
    settings[SettingsRow::kTitle] = u"ВЕЛТ по Геометрия - мярка на ъгли"_s;
    EXPECT_TRUE(checkTitleFits(Fixture::bank(3, settings)).isEmpty());
}

} // namespace

} // namespace Velt
