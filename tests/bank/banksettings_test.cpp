// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/banksettings.h"

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// One setting line and the digit it must read as.
struct ValueRow
{
    const char *name;
    const char *line;
    int value;
};

class SettingValue : public ::testing::TestWithParam<ValueRow>
{
};

// settingValue takes only the last character. If that character is a digit, it is the value;
// anything else, including a trailing blank or an empty line, reads 0. For example, "12" gives 2.
TEST_P(SettingValue, IsTheLastCharacterReadAsADigit)
{
    EXPECT_EQ(settingValue(QString::fromUtf8(GetParam().line)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingValue,
    ::testing::Values(ValueRow { "DescriptionsOn", "Дава описание - 1", 1 },
        ValueRow { "ReviewButtonsOff", "Дава обяснения - 0", 0 }, ValueRow { "Nine", "x - 9", 9 },
        ValueRow { "LetterReadsZero", "Настройки - последната цифра", 0 },
        ValueRow { "TrailingBlankReadsZero", "Проверка за Тото - 1 ", 0 }, ValueRow { "Empty", "", 0 },
        ValueRow { "OnlyTheLastDigit", "12", 2 }),
    [](const auto &info) { return std::string(info.param.name); });

// Each switch asks either for the value 1 or for any value above 0; the
// guessing-check line is read both ways.
struct SwitchRow
{
    // Used only as the test's name suffix.
    const char *name;
    // Put at the end of every switch line.
    char value;
    bool switchedOn; // features that ask for 1
    bool aboveZero; // features that ask for more than 0
};

class Switches : public ::testing::TestWithParam<SwitchRow>
{
};

// A value of 2 turns on only the settings that ask for more than 0.
TEST_P(Switches, ReadTheirLines)
{
    const SwitchRow &row = GetParam();
    const QString v = QString(QLatin1Char(row.value));
    // The six lines in the order readSettings reads them. The title line is kept whole, not read
    // as a digit.
    const BankSettings settings = readSettings({ u"Настройки"_s, u"ЧЕО - "_s + v, u"Тото - "_s + v,
        u"Заглавие - 1"_s, u"Описание - "_s + v, u"Обяснения - "_s + v });
    EXPECT_EQ(settings.phraseMode, row.switchedOn);
    EXPECT_EQ(settings.guessingCheck, row.switchedOn);
    EXPECT_EQ(settings.guessVerdictShown, row.aboveZero);
    EXPECT_EQ(settings.explanations, row.aboveZero);
    EXPECT_EQ(settings.reviewButtons, row.switchedOn);
    EXPECT_EQ(settings.title, u"Заглавие - 1"_s);
}

INSTANTIATE_TEST_SUITE_P(Rows, Switches,
    ::testing::Values(SwitchRow { "Zero", '0', false, false }, SwitchRow { "One", '1', true, true },
        SwitchRow { "Two", '2', false, true }, SwitchRow { "Nine", '9', false, true },
        SwitchRow { "Letter", 'x', false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// With no lines at all, each setting falls back to off and the title to empty.
TEST(Switches, MissingLinesAreOff)
{
    const BankSettings settings = readSettings({});
    EXPECT_FALSE(settings.phraseMode);
    EXPECT_FALSE(settings.guessVerdictShown);
    EXPECT_TRUE(settings.title.isEmpty());
}

} // namespace

} // namespace Velt
