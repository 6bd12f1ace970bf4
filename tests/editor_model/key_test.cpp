// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankcheck.h"
#include "support/bankfixture.h"
#include "support/editorfixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

const BankPlace kKeyOfFirst { BankPlace::Field::Key, 0, -1 };

// Edits of the answers of question 1 ("a1" to "a4", the key on "a2"), and
// the key that the saved test then has.
struct KeyCase
{
    const char *name;
    std::function<void(EditorModel &)> edit;
    int key;
    std::optional<QString> keyText;
};

class KeyAmongAnswers : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(KeyAmongAnswers, StaysWithItsAnswer)
{
    EditorFixture::OpenTest test;
    GetParam().edit(test.model);
    EXPECT_EQ(test.model.question(0).key, GetParam().key);
    EXPECT_EQ(test.model.bankFile().questions.front().key, GetParam().keyText);
    if (GetParam().key != EditorQuestion::kNoKey) {
        EXPECT_TRUE(test.model.faultsAt(kKeyOfFirst).isEmpty())
            << test.model.faultsAt(kKeyOfFirst).join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Reordered, KeyAmongAnswers,
    ::testing::Values(KeyCase { "KeyMovedLast", [](EditorModel &m) { m.moveAnswer(0, 1, 3); }, 3, u"a2"_s },
        KeyCase { "KeyMovedFirst", [](EditorModel &m) { m.moveAnswer(0, 1, 0); }, 0, u"a2"_s },
        KeyCase { "AnotherMovedBeforeIt", [](EditorModel &m) { m.moveAnswer(0, 3, 0); }, 2, u"a2"_s },
        KeyCase { "AnotherMovedAfterIt", [](EditorModel &m) { m.moveAnswer(0, 0, 2); }, 0, u"a2"_s },
        KeyCase { "OthersMovedAroundIt", [](EditorModel &m) { m.moveAnswer(0, 2, 3); }, 1, u"a2"_s }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Edited, KeyAmongAnswers,
    ::testing::Values(
        KeyCase { "KeysText", [](EditorModel &m) { m.setAnswerText(0, 1, u"108°;"_s); }, 1, u"108°;"_s },
        KeyCase {
            "KeysTextMadeLikeAnother", [](EditorModel &m) { m.setAnswerText(0, 1, u"a1"_s); }, 1, u"a1"_s },
        KeyCase {
            "AnotherMadeLikeTheKey", [](EditorModel &m) { m.setAnswerText(0, 3, u"a2"_s); }, 1, u"a2"_s },
        KeyCase { "AnotherChosen", [](EditorModel &m) { m.setKey(0, 3); }, 3, u"a4"_s },
        KeyCase { "AnotherChosenThenEdited",
            [](EditorModel &m) {
                m.setKey(0, 2);
                m.setAnswerText(0, 2, u"75°"_s);
            },
            2, u"75°"_s }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Removed, KeyAmongAnswers,
    ::testing::Values(KeyCase { "AnotherBeforeIt", [](EditorModel &m) { m.removeAnswer(0, 0); }, 0, u"a2"_s },
        KeyCase { "AnotherAfterIt", [](EditorModel &m) { m.removeAnswer(0, 3); }, 1, u"a2"_s },
        KeyCase { "AnAnswerInsertedBeforeIt", [](EditorModel &m) { m.insertAnswer(0, 1); }, 2, u"a2"_s },
        KeyCase { "TheKeysAnswer", [](EditorModel &m) { m.removeAnswer(0, 1); }, EditorQuestion::kNoKey,
            std::nullopt },
        KeyCase { "TheKeysAnswerThenAnotherChosen",
            [](EditorModel &m) {
                m.removeAnswer(0, 1);
                m.setKey(0, 2);
            },
            2, u"a4"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// No other answer is right in the removed one's stead: the question waits,
// with a fault beside its key, for the teacher to choose.
TEST(KeyOfARemovedAnswer, IsAFaultUntilOneIsChosen)
{
    EditorFixture::OpenTest test;
    ASSERT_TRUE(test.model.isKey(0, 1));
    test.model.removeAnswer(0, 1);
    for (int a = EditorQuestion::kNoKey; a < 3; ++a)
        EXPECT_FALSE(test.model.isKey(0, a)) << a;
    EXPECT_EQ(test.model.faultsAt(kKeyOfFirst), QStringList { u"Въпрос №1: липсва верният отговор."_s });
    EXPECT_FALSE(test.model.canExport());
    test.model.undoStack()->undo();
    EXPECT_EQ(test.model.question(0).key, 1);
    EXPECT_TRUE(test.model.canExport()) << test.model.exportBlockers().join(u'\n').toStdString();
}

// The window asks before it removes an answer, to say that the key goes with
// it; an answer or a question the test does not have is no key.
TEST(KeyOfARemovedAnswer, IsToldBeforehand)
{
    EditorFixture::OpenTest test;
    EXPECT_FALSE(test.model.isKey(0, 0));
    EXPECT_FALSE(test.model.isKey(0, 4));
    EXPECT_FALSE(test.model.isKey(4, 1));
    test.model.setKey(0, 3);
    EXPECT_TRUE(test.model.isKey(0, 3));
    EXPECT_FALSE(test.model.isKey(0, 1));
}

// A key written by hand that matches no answer is not changed behind the
// teacher's back: no answer is chosen, a fault stands beside the key, and
// saving writes it back as it was.
class UnmatchedKey : public ::testing::Test
{
protected:
    UnmatchedKey()
        : test(bankWithKey(u"108°"_s))
    {
    }

    static BankFile bankWithKey(const QString &key)
    {
        BankFile bank = EditorFixture::smallBank();
        bank.questions[0].answers = { u"92°;"_s, u"108°;"_s, u"120°;"_s };
        bank.questions[0].key = key;
        return bank;
    }

    EditorFixture::OpenTest test;
};

TEST_F(UnmatchedKey, IsOpenedAsAFaultWithNoAnswerChosen)
{
    ASSERT_TRUE(test.opened.opened);
    EXPECT_EQ(test.model.question(0).key, EditorQuestion::kNoKey);
    EXPECT_EQ(test.model.faultsAt(kKeyOfFirst),
        QStringList {
            u"Въпрос №1: верният отговор „108°“ не съвпада знак по знак с нито един от отговорите."_s });
    EXPECT_TRUE(test.opened.problems.isEmpty()) << test.opened.problems.join(u'\n').toStdString();
}

TEST_F(UnmatchedKey, IsSavedBackAsItWas)
{
    test.model.setQuestionText(2, u"Друг текст"_s);
    ASSERT_EQ(test.model.save(test.folder()).toStdString(), "");
    EXPECT_EQ(readBankFolder(test.folder()).file.questions.front().key, u"108°"_s);
}

TEST_F(UnmatchedKey, GoesWhenAKeyIsChosen)
{
    test.model.setKey(0, 1);
    EXPECT_TRUE(test.model.faultsAt(kKeyOfFirst).isEmpty());
    EXPECT_EQ(test.model.bankFile().questions.front().key, u"108°;"_s);
    test.model.undoStack()->undo();
    EXPECT_EQ(test.model.bankFile().questions.front().key, u"108°"_s);
    EXPECT_EQ(test.model.faultsAt(kKeyOfFirst).size(), 1);
}

TEST_F(UnmatchedKey, IsTakenWhenAnAnswerComesToMatchIt)
{
    test.model.setAnswerText(0, 2, u"108°"_s);
    EXPECT_EQ(test.model.question(0).key, 2);
    EXPECT_TRUE(test.model.faultsAt(kKeyOfFirst).isEmpty());
    // Typing on in that answer takes the key along, as with any key.
    test.model.setAnswerText(0, 2, u"108°!"_s);
    EXPECT_EQ(test.model.bankFile().questions.front().key, u"108°!"_s);
}

// Answers given twice are the same answer to the run: the key is the first,
// and the later one is refused, since the pupil cannot tell the two apart.
TEST(KeyOfRepeatedAnswers, IsTheFirstOfThem)
{
    BankFile bank = EditorFixture::smallBank();
    bank.questions[0].answers = { u"a1"_s, u"a3"_s, u"a3"_s };
    bank.questions[0].key = u"a3"_s;
    EditorFixture::OpenTest test(bank);
    EXPECT_EQ(test.model.question(0).key, 1);
    EXPECT_EQ(test.model.faultsAt({ BankPlace::Field::Answer, 0, 2 }),
        QStringList {
            u"Въпрос №1: отговор 3 „a3“ е същият като отговор 2; ученикът не може да ги различи."_s });
}

} // namespace

} // namespace Velt
