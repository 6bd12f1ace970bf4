// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankloader.h"
#include "run/runstart.h"
#include "support/bankfixture.h"
#include "support/orderdigits.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <set>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QuestionBank> load(const QString &folder)
{
    BankLoad load = Fixture::load(folder);
    EXPECT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
    return std::move(load.bank);
}

// A step draw followed by one answer draw per question: question q draws
// t = q, so its answer order is row q of the permutation table.
std::vector<double> draws(double stepDraw, int questions)
{
    std::vector<double> values { stepDraw };
    for (int q = 0; q < questions; ++q)
        values.push_back(q / 1000.0);
    return values;
}

QStringList orderTexts(const RunState &run)
{
    QStringList texts;
    for (const AnswerOrder &order : run.answerOrders)
        texts << orderDigits(order);
    return texts;
}

class ShippedRunStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bank = load(QString::fromLatin1(kShippedBankFolder));
        ASSERT_TRUE(bank);
        ScriptedRandom random(draws(0.25, 21));
        run = startRun(*bank, random);
        drawsUsed = random.drawn();
    }
    std::unique_ptr<QuestionBank> bank;
    RunState run;
    int drawsUsed = 0;
};

TEST_F(ShippedRunStart, AddsTheCopyOfQuestionZeroWithItsFigure)
{
    ASSERT_EQ(run.questionCount(), 21);
    EXPECT_EQ(runLength(*bank), 21);
    const Question &first = run.question(0);
    const Question &copy = run.question(20);
    EXPECT_EQ(copy.text, first.text);
    EXPECT_EQ(copy.answers, first.answers);
    EXPECT_EQ(copy.key, u"108°;"_s);
    // A question asked of its figure is asked of it again at the copy, and
    // a pupil who cannot see the figure hears the same words for it.
    EXPECT_TRUE(first.hasFigure());
    EXPECT_EQ(copy.figureFile, first.figureFile);
    EXPECT_EQ(copy.figureBytes, first.figureBytes);
    EXPECT_FALSE(first.figureText.isEmpty());
    EXPECT_EQ(copy.figureText, first.figureText);
    // The same question has the same worked solution.
    EXPECT_EQ(copy.explanation, first.explanation);
    EXPECT_FALSE(copy.explanation.isEmpty());
    for (int q = 0; q < 20; ++q)
        EXPECT_EQ(run.question(q).figureFile, bank->questions().at(static_cast<std::size_t>(q)).figureFile)
            << q;
}

TEST_F(ShippedRunStart, DrawsTheStepThenOneOrderPerQuestion)
{
    const int n = 21;
    EXPECT_EQ(drawsUsed, 1 + n);
    EXPECT_EQ(run.orderStep, 5);
    EXPECT_EQ(run.currentPos, 0);
    EXPECT_EQ(run.answeredCount, 0);
    EXPECT_FALSE(run.lastOption.has_value());
    ASSERT_EQ(static_cast<int>(run.positions.size()), n);
    for (const PositionRecord &position : run.positions) {
        EXPECT_FALSE(position.chosenOption.has_value());
        EXPECT_EQ(position.verdict, Verdict::Unanswered);
        EXPECT_FALSE(position.correctOption.has_value());
    }

    ASSERT_EQ(static_cast<int>(run.questionOrder.size()), n);
    EXPECT_EQ(run.questionOrder.front(), 5);
    EXPECT_EQ(run.questionOrder.back(), 0);
    const std::set<int> shown(run.questionOrder.begin(), run.questionOrder.end());
    EXPECT_EQ(static_cast<int>(shown.size()), n);

    // Orders belong to questions and are drawn in question order.
    for (int q = 0; q < n; ++q)
        EXPECT_EQ(run.answerOrders.at(static_cast<std::size_t>(q)),
            answerOrdersOf(4).at(static_cast<std::size_t>(q)))
            << "question " << q;
    EXPECT_EQ(run.firstCopyAnswer, u"Pyrwi"_s);
    EXPECT_EQ(run.lastCopyAnswer, u"Posleden"_s);
}

class GuessingCheckNotOne : public ::testing::TestWithParam<char>
{
};

TEST_P(GuessingCheckNotOne, AddsNoCopy)
{
    // Built in memory: the build refuses a switch line that ends in 2.
    const QuestionBank bank(Fixture::bank(6, Fixture::settings('0', GetParam())), QString());
    ScriptedRandom random(draws(0.2, 6));
    const RunState run = startRun(bank, random);
    EXPECT_EQ(run.questionCount(), 6);
    EXPECT_EQ(runLength(bank), 6);
    EXPECT_EQ(run.orderStep, 5);
    EXPECT_EQ(run.question(5).text, u"Въпрос 5"_s);
    EXPECT_EQ(random.drawn(), 7);
}

INSTANTIATE_TEST_SUITE_P(Values, GuessingCheckNotOne, ::testing::Values('0', '2'),
    [](const auto &info) { return std::string("Value") + info.param; });

TEST(RunStart, AnswerOrderHasTheAnswerCountOfItsOwnQuestion)
{
    BankFile file = Fixture::bank(4, Fixture::settings('0', '1'));
    file.questions[0] = Fixture::question(u"Два"_s, 2, 1);
    file.questions[1] = Fixture::question(u"Пет"_s, 5, 5);
    file.questions[2] = Fixture::question(u"Три"_s, 3, 2);
    const Fixture::Folder folder(file);
    auto bank = load(folder.path());
    // N = 5 with the copy; step 2 from r = 0. The copy draws on its own.
    ScriptedRandom random({ 0.0, 0.001, 0.119, 0.005, 0.0, 0.0 });
    const RunState run = startRun(*bank, random);
    EXPECT_EQ(orderTexts(run), QStringList({ u"21"_s, u"54321"_s, u"321"_s, u"1234"_s, u"12"_s }));
    EXPECT_EQ(run.questionOrder, (std::vector<int> { 2, 4, 1, 3, 0 }));
}

} // namespace

} // namespace Velt
