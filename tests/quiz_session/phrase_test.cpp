// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/phrase.h"

#include <gtest/gtest.h>

namespace Velt {

namespace {

// Checks completedPhrase against a table of question and answer pairs. Each row expects the first
// run of underscores to become the answer with one blank on each side, with later runs left as
// they are; a question with no underscore gets the answer appended between blanks. The first field
// of each row becomes the test name.
struct PhraseRow
{
    const char *name;
    const char *question;
    const char *answer;
    const char *phrase;
};

class CompletedPhrase : public ::testing::TestWithParam<PhraseRow>
{
};

TEST_P(CompletedPhrase, FillsTheFirstBlank)
{
    const PhraseRow &row = GetParam();
    EXPECT_EQ(completedPhrase(QString::fromUtf8(row.question), QString::fromUtf8(row.answer)),
        QString::fromUtf8(row.phrase));
}

// The answer goes in exactly as given, trailing blanks included: "88°30\";  " set between blanks
// leaves three blanks before the semicolon.
INSTANTIATE_TEST_SUITE_P(Rows, CompletedPhrase,
    ::testing::Values(PhraseRow { "BlankBetweenWords", "Ab ___ cd", "xy", "Ab  xy cd" },
        // The full stop after the blank stays.
        PhraseRow { "FullStopAfterTheBlank", "Start ___.", "xy", "Start  xy ." },
        PhraseRow { "BlankAtTheStart", "___ end.", "xy", " xy end." },
        PhraseRow { "BlankAtTheEnd", "Start ___", "xy", "Start  xy " },
        PhraseRow { "OnlyTheFirstRun", "a __ b __ c", "xy", "a  xy b __ c" },
        PhraseRow { "SingleUnderscore", "Ъгълът е _ градуса.", "90°", "Ъгълът е  90° градуса." },
        PhraseRow { "TwoBlanksAfter", "a ___  b", "xy", "a  xy  b" },
        PhraseRow { "OnlyUnderscores", "___", "xy", " xy " },
        PhraseRow { "AnswerKeepsItsBlanks", "x=___;", "88°30\";  ", "x= 88°30\";   ;" },
        PhraseRow { "NoUnderscore", "Колко е ъгълът?", "60°", "Колко е ъгълът? 60° " }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
