// SPDX-License-Identifier: GPL-3.0-or-later
// Which questions of a file a teacher brings in: all that fit at first, and
// never more than the test has room for.
#include "editor_model/importchoice.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// What the teacher does in the dialog, in order.
struct Step
{
    // Check and Uncheck act on one question; CheckAll and CheckNone act on the whole list.
    enum class Kind { Check, Uncheck, CheckAll, CheckNone };
    Kind kind;
    // Left at -1 for the steps that name no question.
    int question = -1;
};

Step check(int q)
{
    return { Step::Kind::Check, q };
}
Step uncheck(int q)
{
    return { Step::Kind::Uncheck, q };
}
const Step kCheckAll { Step::Kind::CheckAll };
const Step kCheckNone { Step::Kind::CheckNone };

// One row: how many questions the file offers, how much room the test has, the teacher's steps,
// and the indices expected checked afterwards.
struct ChoiceCase
{
    const char *name;
    int offered;
    int room;
    std::vector<Step> steps;
    std::vector<int> checked;
    // Empty when the checked ones may come in.
    QString refusal;
};

// Lets gtest print a row by its name instead of dumping its raw bytes.
void PrintTo(const ChoiceCase &row, std::ostream *out)
{
    *out << row.name;
}

class Choosing : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(Choosing, ChecksWhatFitsAndRefusesMore)
{
    const ChoiceCase &row = GetParam();
    // A new choice starts with the first `room` questions checked, or all of them if fewer are
    // offered.
    ImportChoice choice(row.offered, row.room);
    for (const Step &step : row.steps) {
        switch (step.kind) {
        case Step::Kind::Check:
        case Step::Kind::Uncheck:
            choice.setChecked(step.question, step.kind == Step::Kind::Check);
            break;
        case Step::Kind::CheckAll:
            choice.checkAll();
            break;
        case Step::Kind::CheckNone:
            choice.checkNone();
            break;
        }
    }
    EXPECT_EQ(choice.checkedQuestions(), row.checked);
    EXPECT_EQ(choice.checkedCount(), static_cast<int>(row.checked.size()));
    // Each offered index is checked one by one, so a stray checked mark outside the expected list
    // would also fail.
    for (int q = 0; q < row.offered; ++q)
        EXPECT_EQ(
            choice.isChecked(q), std::find(row.checked.begin(), row.checked.end(), q) != row.checked.end())
            << q;
    EXPECT_EQ(choice.refusal(), row.refusal);
    // Bringing in is allowed exactly when there is no refusal text.
    EXPECT_EQ(choice.mayBringIn(), row.refusal.isEmpty());
}

// With 5 offered and room for 2, checking question 4 gives 3 checked and asks to leave out 3 − 2 =
// 1. CheckAll checks only as many as fit, dropping an earlier mark on 4. Indices outside the list
// and a repeated click change nothing, and a full test still lets a mark be set but refuses it.
INSTANTIATE_TEST_SUITE_P(Rows, Choosing,
    ::testing::Values(ChoiceCase { "AllFitAndAllAreChecked", 3, 10, {}, { 0, 1, 2 }, {} },
        ChoiceCase { "TheFirstOnesThatFitAreChecked", 5, 2, {}, { 0, 1 }, {} },
        ChoiceCase { "OneMoreThanFitsIsRefusedWithHowManyToLeaveOut", 5, 2, { check(4) }, { 0, 1, 4 },
            u"Избрани са 3 въпроса, а тестът има място за още 2: махнете 1 от отметките."_s },
        ChoiceCase { "LeavingOneOutAgainMayGoOn", 5, 2, { check(4), uncheck(0) }, { 1, 4 }, {} },
        ChoiceCase { "NoneCheckedIsRefused", 3, 5, { kCheckNone }, {}, u"Не е избран нито един въпрос."_s },
        ChoiceCase { "AllIsOnlyAsManyAsFit", 5, 3, { kCheckNone, check(4), kCheckAll }, { 0, 1, 2 }, {} },
        ChoiceCase { "AFullTestTakesNone", 2, 0, { check(1) }, { 1 },
            u"Не може да се внесе нито един въпрос, докато тестът е пълен."_s },
        ChoiceCase { "AFileWithoutQuestionsGivesNothingToCheck", 0, 5, { kCheckAll, check(0) }, {},
            u"Във файла няма въпрос, който може да се внесе."_s },
        ChoiceCase { "APlaceOutsideTheListChangesNothing", 3, 3, { check(3), uncheck(-1), uncheck(7) },
            { 0, 1, 2 }, {} },
        ChoiceCase { "TheSameClickTwiceCountsOnce", 3, 2, { uncheck(1), uncheck(1), check(2), check(2) },
            { 0, 2 }, {} }),
    [](const ::testing::TestParamInfo<ChoiceCase> &info) { return std::string(info.param.name); });

struct RoomCase
{
    const char *name;
    int room;
    QString said;
};

class Room : public ::testing::TestWithParam<RoomCase>
{
};

TEST_P(Room, IsSaidInWordsThatFitTheNumber)
{
    // One question is offered, so only the room varies; a negative room is said the same way as
    // none.
    EXPECT_EQ(ImportChoice(1, GetParam().room).roomText(), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(Rows, Room,
    ::testing::Values(RoomCase { "None", 0, u"Тестът няма място за още въпроси."_s },
        RoomCase { "One", 1, u"Тестът има място за още 1 въпрос."_s },
        RoomCase { "Some", 2, u"Тестът има място за още 2 въпроса."_s },
        RoomCase { "ANewTest", 28, u"Тестът има място за още 28 въпроса."_s },
        RoomCase { "BelowNoneIsNone", -3, u"Тестът няма място за още въпроси."_s }),
    [](const ::testing::TestParamInfo<RoomCase> &info) { return std::string(info.param.name); });

struct StartCase
{
    const char *name;
    QString text;
    QString start;
};

class TextStart : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(TextStart, IsTheFirstLineCutShort)
{
    // Takes the first line, turns each run of blanks and tabs into one and trims the ends, then
    // cuts past 40 characters with an ellipsis. In the long row the 40th character is a blank, so
    // the cut keeps the 39 before it.
    EXPECT_EQ(questionTextStart(GetParam().text), GetParam().start);
}

INSTANTIATE_TEST_SUITE_P(Rows, TextStart,
    ::testing::Values(StartCase { "Short", u"Колко е 2+2?"_s, u"Колко е 2+2?"_s },
        StartCase { "FirstLineOnly", u"Ред едно\r\nРед две"_s, u"Ред едно"_s },
        StartCase { "BlanksAndTabsAsOne", u"  Колко\t\tе  ъгълът? "_s, u"Колко е ъгълът?"_s },
        StartCase { "FortyCharactersStayWhole", QString(40, u'я'), QString(40, u'я') },
        StartCase { "LongerIsCutAtFortyWithoutTheBlankBefore",
            u"Трети въпрос с повредена картина, дълъг над четиридесет знака"_s,
            u"Трети въпрос с повредена картина, дълъг…"_s }),
    [](const ::testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
