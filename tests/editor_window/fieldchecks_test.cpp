// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/banksettings.h"
#include "editor_model/fieldchecks.h"
#include "editor_window/editorstart.h"

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using Field = BankPlace::Field;
using Rows = FieldSpot::Rows;

// One row: the spot is what a field's checks label covers, the place is where a fault sits, and
// held is whether the spot must claim that place.
struct SpotCase
{
    const char *name;
    FieldSpot spot;
    BankPlace place;
    bool held;
};

// The question on screen in every case.
constexpr int kShown = 2;

class SpotHolds : public ::testing::TestWithParam<SpotCase>
{
};

TEST_P(SpotHolds, OnlyThePlacesOfItsField)
{
    const SpotCase &c = GetParam();
    // holds is given the shown question, so a place on another question is never claimed even when
    // field and row match.
    EXPECT_EQ(c.spot.holds(c.place, kShown), c.held);
}

// Rows::One with a row matches only that row; a place with row -1 stands for the answers as a
// whole and needs a spot given without rows. Settings places carry question -1. EveryButTitle
// takes every settings row except the title, and also the place given without a row.
INSTANTIATE_TEST_SUITE_P(FieldSpot, SpotHolds,
    ::testing::Values(SpotCase { "AnswerOfTheShownQuestion", { Field::Answer, Rows::One, 1 },
                          { Field::Answer, kShown, 1 }, true },
        SpotCase { "AnotherAnswer", { Field::Answer, Rows::One, 1 }, { Field::Answer, kShown, 0 }, false },
        SpotCase { "AnswersAsAWholeAreNotOneAnswer", { Field::Answer, Rows::One, 1 },
            { Field::Answer, kShown, -1 }, false },
        SpotCase { "AnswersAsAWhole", { Field::Answer }, { Field::Answer, kShown, -1 }, true },
        SpotCase { "AnswerOfAnotherQuestion", { Field::Answer, Rows::One, 1 },
            { Field::Answer, kShown + 1, 1 }, false },
        SpotCase { "AnyLineOfTheExplanation", { Field::Explanation, Rows::Every },
            { Field::Explanation, kShown, 3 }, true },
        SpotCase { "TheKeyIsNotAnAnswer", { Field::Answer, Rows::Every }, { Field::Key, kShown }, false },
        SpotCase { "TheTitleWithoutAQuestion", { Field::Settings, Rows::One, SettingsRow::kTitle },
            { Field::Settings, -1, SettingsRow::kTitle }, true },
        SpotCase { "ASwitchLineBesideTheSwitches", { Field::Settings, Rows::EveryButTitle },
            { Field::Settings, -1, SettingsRow::kPhraseMode }, true },
        SpotCase { "TheTitleNotBesideTheSwitches", { Field::Settings, Rows::EveryButTitle },
            { Field::Settings, -1, SettingsRow::kTitle }, false },
        SpotCase { "TheNumberOfSettingsLinesBesideTheSwitches", { Field::Settings, Rows::EveryButTitle },
            { Field::Settings }, true },
        SpotCase { "ANoteLine", { Field::Note, Rows::Every }, { Field::Note, -1, 4 }, true },
        SpotCase { "TheRunLengthBesideTheList", { Field::Bank, Rows::Every }, { Field::Bank }, true }),
    [](const ::testing::TestParamInfo<SpotCase> &info) { return std::string(info.param.name); });

TEST(FieldTexts, SayFaultsAndWarningsApart)
{
    // The first list holds the faults and the second the warnings, as the label's checks().faults
    // use in the window tests shows.
    const FieldChecks checks { { u"Въпрос №1: отговор 2 е празен."_s },
        { u"Описанието няма да се използва; добавете чертеж."_s } };
    // Faults are shown as they are and warnings with a prefix, one per line.
    EXPECT_EQ(shownChecks(checks),
        u"Въпрос №1: отговор 2 е празен.\nПредупреждение: Описанието няма да се използва; добавете чертеж."_s);
    // The spoken form prefixes faults too and joins everything with spaces instead of line breaks.
    // An empty set says nothing.
    EXPECT_EQ(spokenChecks(checks),
        u"Грешка: Въпрос №1: отговор 2 е празен. Предупреждение: Описанието няма да се използва; добавете "
        "чертеж."_s);
    EXPECT_TRUE(spokenChecks({}).isEmpty());
}

TEST(FieldTexts, TheSummaryTellsWhetherAProgramCanBeMade)
{
    // The arguments are the fault and warning counts. With no faults the summary says a program
    // can be made; otherwise it gives both counts and says one cannot yet.
    EXPECT_EQ(checkSummary(0, 0), u"Няма грешки. От теста може да се направи програма за ученика."_s);
    EXPECT_EQ(checkSummary(2, 1),
        u"Грешки: 2, предупреждения: 1. Тестът може да се запази, но програма за ученика се прави едва без "
        "грешки."_s);
}

TEST(FieldTexts, TheRefusalNamesTheFirstFaultsAndCountsTheRest)
{
    // Five faults: the first three are named, and the remaining 5 − 3 = 2 are counted in the last
    // line.
    const QString refusal = exportRefusal({ u"а"_s, u"б"_s, u"в"_s, u"г"_s, u"д"_s });
    EXPECT_EQ(refusal,
        u"Програма за ученика не може да се направи, докато тестът има грешки:\nа\nб\nв\n… и още 2."_s);
    // With a single fault there is nothing left over to count.
    EXPECT_FALSE(exportRefusal({ u"а"_s }).contains(u"още"_s));
}

TEST(FieldTexts, TheListShowsTheStartOfEachQuestionAndItsFaults)
{
    // The first argument is a zero-based index and the number shown is one more. Line breaks
    // become spaces, a fault count goes in parentheses after the number, and empty text gets a
    // placeholder.
    EXPECT_EQ(questionListText(0, u"Колко е\n2 + 2?"_s, 0), u"1. Колко е 2 + 2?"_s);
    EXPECT_EQ(questionListText(4, QString(), 2), u"5. (грешки: 2) (без текст)"_s);
    const QString longText(100, u'я');
    // A hundred-character text is cut to its first 59 characters followed by an ellipsis.
    EXPECT_EQ(questionListText(0, longText, 0), u"1. "_s + QString(59, u'я') + u'…');
}

TEST(FieldTexts, TheTitleNamesTheFolderWithAMarkForChanges)
{
    EXPECT_EQ(editorWindowTitle(QString()), u"Нов тест[*] — Редактор на тестове на ВЕЛТ"_s);
    // A path with a trailing slash still gives its last folder's name. No folder gives "Нов тест".
    EXPECT_EQ(editorWindowTitle(u"/home/учител/Дроби/"_s), u"Дроби[*] — Редактор на тестове на ВЕЛТ"_s);
}

struct StartCase
{
    const char *name;
    QStringList arguments;
    bool commandLine;
};

class EditorStart : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(EditorStart, OpensTheWindowUnlessAnOptionIsGiven)
{
    // One folder or none opens the window; an option or two folders make a command-line run.
    EXPECT_EQ(isCommandLineRun(GetParam().arguments), GetParam().commandLine);
}

INSTANTIATE_TEST_SUITE_P(Arguments, EditorStart,
    ::testing::Values(StartCase { "None", { u"velt-editor"_s }, false },
        StartCase { "AFolder", { u"velt-editor"_s, u"Дроби"_s }, false },
        StartCase { "Help", { u"velt-editor"_s, u"--help"_s }, true },
        StartCase { "Export", { u"velt-editor"_s, u"--export"_s, u"a"_s, u"b"_s }, true },
        StartCase { "TwoFoldersForTheUsage", { u"velt-editor"_s, u"a"_s, u"b"_s }, true }),
    [](const ::testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
