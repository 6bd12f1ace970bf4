// SPDX-License-Identifier: GPL-3.0-or-later
// Long random runs of a pupil's operations, each step checked against a
// deliberately plain model of the rules written here, apart from the
// session's own code.
#include "bank/bankloader.h"
#include "quiz_session/quizsession.h"
#include "quiz_session/speakable.h"
#include "run/randomsource.h"
#include "support/bankfixture.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <set>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Steps per bank in `make test`; the long run (target model-long) sets
// VELT_MODEL_STEPS.
int stepsPerRun(int fallback)
{
    // An unset or empty variable gives the fallback. A value that does not parse as a number
    // becomes 0 through toInt, and then driveAgainstTheModel drives no steps at all.
    const QByteArray steps = qgetenv("VELT_MODEL_STEPS");
    return steps.isEmpty() ? fallback : steps.toInt();
}

// Feeds the session's draws from a 64-bit Mersenne Twister, so each seed reproduces the same run
// and a failing seed can be replayed.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed)
        : m_engine(seed)
    {
    }
    // A fresh distribution is built on every call and keeps no state, so the values in [0, 1)
    // depend only on the engine's sequence.
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

// These are the expected values for stripColour and for each option's background, which the model
// refers to by these names.
constexpr quint32 kModelGreen = 0x0000FF00;
constexpr quint32 kModelRed = 0x000000FF;
constexpr quint32 kModelNeutral = 0x00FFC0C0;
// This is the right end of both progress bars. Done widths grow from 50 toward it: with n = 5 and
// pos = 2 the position bar is 2 * 10525 / 5 + 50 = 4260.
constexpr double kBarEnd = 9000 + 1575 - 50;

// The rules, written plainly from what the pupil is promised.
struct Model
{
    // Reads the help text from the screen before any action can replace it. chosen starts with one
    // empty slot per question.
    explicit Model(const QuizSession &session, const BankSettings &settings)
        : run(session.run())
        , settings(settings)
        , n(session.run().questionCount())
        , chosen(static_cast<std::size_t>(n))
        , helpText(session.screen().info)
    {
    }

    // This is a reference into the session's run, so the session must outlive the model, as it
    // does in drivePupil. Question order, answer orders and texts are all read through it.
    const RunState &run;
    BankSettings settings;
    int n;
    bool review = false;
    // pos is a position in the run's order, not a question index; questionAt maps one to the
    // other.
    int pos = 0;
    // Holds one entry per position: the box index the pupil picked, or empty while that position
    // is unanswered.
    std::vector<std::optional<int>> chosen;
    // These are the first and last copy answers until the pupil answers question 0 or question
    // n-1.
    QString first = u"Pyrwi"_s;
    QString last = u"Posleden"_s;
    // The info box holds the help text until Author or review replaces it.
    QString helpText;
    bool authorShown = false;
    // Prefix of the result caption; evaluate appends the score to it exactly once.
    QString result = u"Резултат: "_s;

    int questionAt(int p) const { return run.questionAt(p); }
    int answersAt(int p) const { return static_cast<int>(run.question(questionAt(p)).answers.size()); }
    QString boxText(int p, int box) const
    {
        const int q = questionAt(p);
        // The box index goes through the question's answer order to an index into its answers, so
        // box 0 shows whichever answer the shuffle put first.
        return run.question(q).answers.at(run.answerOrders.at(static_cast<std::size_t>(q)).at(box));
    }
    QString key(int p) const { return run.question(questionAt(p)).key; }
    int answered() const
    {
        return static_cast<int>(
            std::count_if(chosen.begin(), chosen.end(), [](auto c) { return c.has_value(); }));
    }
    // A position counts as right only when it has an answer whose text equals the key. With
    // repeated answers, any box carrying the key's text is right. A key that matches no answer
    // makes the position wrong whatever is chosen.
    bool right(int p) const
    {
        const auto c = chosen.at(static_cast<std::size_t>(p));
        return c && boxText(p, *c) == key(p);
    }
    // Scans every box and keeps the last one whose text equals the key. With answers x, y, x and
    // key x this gives box 2 in unshuffled order. The result is empty when no answer matches.
    std::optional<int> keyBox(int p) const
    {
        std::optional<int> box;
        for (int j = 0; j < answersAt(p); ++j)
            if (boxText(p, j) == key(p))
                box = j;
        return box;
    }

    void answer(int option)
    {
        // Answers are locked in review. An option of -1, or one past the boxes shown, is ignored
        // and keeps any earlier choice.
        if (review || option < 0 || option >= answersAt(pos))
            return;
        chosen[static_cast<std::size_t>(pos)] = option;
        const int q = questionAt(pos);
        // first and last follow the question index, not the position, wherever the shuffle placed
        // those questions. With n = 1 a single answer sets both.
        if (q == n - 1)
            last = boxText(pos, option);
        if (q == 0)
            first = boxText(pos, option);
    }
    void move(int step, bool inReview)
    {
        // Test-mode moves do nothing in review, and review moves do nothing in test mode. Review
        // moves also need reviewButtons. Moving past either end clamps, so back at position 0
        // stays at 0.
        if (review != inReview || (inReview && !settings.reviewButtons))
            return;
        pos = std::clamp(pos + step, 0, n - 1);
        // Any allowed review move hides the author text, even a clamped move that leaves pos
        // unchanged.
        if (review)
            authorShown = false;
    }
    void evaluate()
    {
        // Only the first evaluate scores. Later calls change nothing, so result never holds two
        // scores.
        if (review)
            return;
        review = true;
        int c = 0;
        for (int p = 0; p < n; ++p)
            c += right(p) ? 1 : 0;
        // The percentage is integer division and truncates: 2 right out of 3 gives "2/3 = 66%".
        result += u"%1/%2 = %3%"_s.arg(c).arg(n).arg(c * 100 / n);
        pos = 0;
        authorShown = false;
    }

    // phrase() is empty unless phrase mode is on and the current position has an answer.
    QString phrase() const
    {
        const auto c = chosen.at(static_cast<std::size_t>(pos));
        if (!settings.phraseMode || !c)
            return {};
        const QString text = run.question(questionAt(pos)).text;
        // Only the first run of underscores is replaced: "___ пет" with answer a gives " a пет",
        // because the blank after the run is dropped. A text with no underscore gets the answer
        // appended between blanks.
        const qsizetype start = text.indexOf(u'_');
        if (start < 0)
            return text + u' ' + boxText(pos, *c) + u' ';
        qsizetype end = start;
        while (end < text.size() && text.at(end) == u'_')
            ++end;
        QString tail = text.mid(end);
        if (tail.startsWith(u' '))
            tail.remove(0, 1);
        return text.left(start) + u' ' + boxText(pos, *c) + u' ' + tail;
    }
    // The caption is fixed outside review. In review it reports a partial run while any position
    // is unanswered; otherwise it compares the first and last copy answers.
    QString verdictCaption() const
    {
        if (!review)
            return u"Тото: "_s;
        if (answered() < n)
            return u"Частично!"_s;
        return first == last ? u"Проверка - Да"_s : u"Вероятно!"_s;
    }
};

// Compares every part of the screen the model has an opinion on.
void expectAgrees(const QuizSession &session, const Model &model)
{
    const QuizScreen &screen = session.screen();
    const int pos = model.pos;
    // This is an ASSERT because every later check indexes by pos, and they would compare the wrong
    // position after a mismatch.
    ASSERT_EQ(session.run().currentPos, pos);
    EXPECT_EQ(session.mode() == QuizSession::Mode::Review, model.review);
    EXPECT_EQ(session.run().answeredCount, model.answered());
    EXPECT_EQ(screen.answeredCaption, u"Въведени отговори: %1/%2"_s.arg(model.answered()).arg(model.n));
    // Every position's verdict must match, not only the current one. Unanswered takes precedence
    // over right or wrong.
    for (int p = 0; p < model.n; ++p) {
        const Verdict expected = !model.chosen[static_cast<std::size_t>(p)] ? Verdict::Unanswered
            : model.right(p)                                                ? Verdict::Right
                                                                            : Verdict::Wrong;
        ASSERT_EQ(session.run().position(p).verdict, expected) << "position " << p;
    }
    // The position bar counts the positions before the current one. The answered bar lags one
    // answer behind and stays at 50 for zero or one answers: with 3 answered and n = 5 it is 2 *
    // 10525 / 5 + 50 = 4260.
    EXPECT_NEAR(screen.positionBar.doneWidth, pos * kBarEnd / model.n + 50, 1e-9);
    EXPECT_NEAR(
        screen.answeredBar.doneWidth, std::max(model.answered() - 1, 0) * kBarEnd / model.n + 50, 1e-9);
    // Whatever the position, the rest part of the bar must end exactly at the bar's end.
    EXPECT_NEAR(screen.positionBar.restLeft + screen.positionBar.restWidth, kBarEnd, 1e-9);
    EXPECT_EQ(session.run().firstCopyAnswer, model.first);
    EXPECT_EQ(session.run().lastCopyAnswer, model.last);
    EXPECT_EQ(screen.resultCaption, model.result);
    EXPECT_EQ(screen.verdictCaption, model.verdictCaption());
    EXPECT_EQ(screen.verdictShown, model.review && model.settings.guessVerdictShown);
    EXPECT_EQ(screen.testButtonsShown, !model.review);
    EXPECT_EQ(screen.reviewButtonsShown, model.review && model.settings.reviewButtons);
    EXPECT_EQ(screen.evaluateEnabled, !model.review);
    EXPECT_EQ(screen.question, session.run().question(model.questionAt(pos)).text);
    EXPECT_EQ(screen.phrase, model.phrase());

    const auto c = model.chosen[static_cast<std::size_t>(pos)];
    const bool isRight = model.right(pos);
    // In review the strip reports whether the current answer is right; in test mode it only
    // reports whether there is an answer.
    EXPECT_EQ(screen.stripColour, (model.review ? isRight : c.has_value()) ? kModelGreen : kModelRed);
    // What a screen reader is given says what the colours say: in test mode
    // whether there is an answer, in review whether it is right.
    const QString spokenStrip = !c ? u"Няма въведен отговор"_s
        : !model.review            ? u"Има въведен отговор"_s
        : isRight                  ? u"Отговорът е верен"_s
                                   : u"Отговорът е грешен"_s;
    EXPECT_EQ(screen.spokenStrip, spokenStrip);
    EXPECT_EQ(screen.spokenPosition, u"Въпрос %1 от %2"_s.arg(pos + 1).arg(model.n));
    EXPECT_EQ(screen.spokenAnswered, u"Въведени отговори %1 от %2"_s.arg(model.answered()).arg(model.n));
    // The figure text is empty exactly when there is no figure.
    EXPECT_EQ(screen.figureText.isEmpty(), screen.figure.isNull());
    // There are five option slots. Slots beyond the question's answer count must be hidden, and
    // they are skipped.
    for (int j = 0; j < 5; ++j) {
        const QuizScreen::Option &option = screen.options[static_cast<std::size_t>(j)];
        ASSERT_EQ(option.shown, j < model.answersAt(pos)) << "option " << j;
        if (!option.shown)
            continue;
        EXPECT_EQ(screen.answers[static_cast<std::size_t>(j)].text, model.boxText(pos, j));
        EXPECT_EQ(option.selected, c == j) << "option " << j;
        EXPECT_EQ(option.enabled, !model.review) << "option " << j;
        // The default background is neutral in review and green in test mode. Only review with an
        // answer changes it below.
        quint32 back = model.review ? kModelNeutral : kModelGreen;
        ReviewMarks::Mark mark = ReviewMarks::Mark::None;
        // In review every option says its mark, or that it has none.
        QString description;
        // Every review option gets a description, and the text depends on whether the position was
        // answered.
        if (model.review)
            description = c ? u"Нито избран, нито верен отговор"_s : u"Не е избран"_s;
        // The chosen box gets the right or wrong mark. keyBox gets a right mark whenever it is a
        // different box, even when the chosen box is also right through a repeated answer. With no
        // answer, no key is revealed.
        if (model.review && c) {
            if (j == *c) {
                back = isRight ? kModelGreen : kModelRed;
                mark = isRight ? ReviewMarks::Mark::Right : ReviewMarks::Mark::Wrong;
                description = isRight ? u"Избран и верен отговор"_s : u"Избран, грешен отговор"_s;
            } else if (model.keyBox(pos) == j) {
                back = kModelGreen;
                mark = ReviewMarks::Mark::Right;
                description = u"Верен отговор"_s;
            }
        }
        EXPECT_EQ(option.back, back) << "option " << j;
        EXPECT_EQ(option.mark, mark) << "option " << j;
        EXPECT_EQ(option.spokenDescription, description) << "option " << j;
        // The spoken name is the slot letter A to E, then the answer in speakable form.
        EXPECT_EQ(option.spokenName,
            u"Отговор "_s + QChar(u"ABCDE"[j]) + u", "_s + speakable(model.boxText(pos, j)))
            << "option " << j;
    }

    // The info box shows, in order of precedence: the author text in either mode; then the help
    // text in test mode; then, in review, a no-answer message or the explanation lines, each
    // ending in CRLF. An empty second line there adds a bare CRLF. With explanations off and an
    // answer given, the box is empty.
    QString info;
    if (model.authorShown)
        info = u"За повече информация посетете www.velt.example."_s;
    else if (!model.review)
        info = model.helpText;
    else if (!c)
        info = u"Няма въведен отговор!"_s;
    else if (model.settings.explanations)
        for (const QString &line : session.run().question(model.questionAt(pos)).explanation)
            info += line + u"\r\n"_s;
    EXPECT_EQ(screen.info, info);
}

// A fingerprint of what the pupil could tell apart, to count the states a
// run reached.
QByteArray stateOf(const Model &model)
{
    QByteArray state;
    // The fingerprint records the review flag, pos as decimal text, the author flag, one character
    // per position and both copy answers.
    state += char(model.review) + QByteArray::number(model.pos) + char(model.authorShown);
    for (const auto &c : model.chosen)
        state += c ? char('0' + *c) : '-';
    state += model.first.toUtf8() + '|' + model.last.toUtf8();
    // Hashing keeps every set entry the same size however long the copy answers are.
    return QCryptographicHash::hash(state, QCryptographicHash::Md5);
}

// Totals summed across all pupils: steps driven and distinct fingerprints reached.
struct ModelRun
{
    int steps = 0;
    std::set<QByteArray> states;
};

// One pupil's run from the start, on a run drawn from `seed`. Evaluate comes
// rarely, so that most runs fill many positions before they are reviewed.
void drivePupil(const QuestionBank &bank, std::uint64_t seed, int steps, ModelRun &result)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    SeededRandom draws(seed);
    QuizSession session(bank, draws);
    Model model(session, bank.settings());
    ASSERT_TRUE(model.helpText.startsWith(u"Това е  Морвалит"_s));
    // A second engine derived from the seed picks the pupil's actions, so they are reproducible
    // yet separate from the session's draws.
    std::mt19937_64 pupil(seed * 7919 + 1);
    for (int step = 0; step < steps; ++step) {
        // Weights out of 1000: answer 450, forward 200, back 150, evaluate 5, review forward 95,
        // review back 70, author 30.
        const int action = std::uniform_int_distribution<int>(0, 999)(pupil);
        std::string name;
        if (action < 450) {
            // Draws -1 to 5, so both out-of-range ends are exercised against questions with up to
            // five boxes.
            const int option = std::uniform_int_distribution<int>(-1, 5)(pupil);
            name = "answer " + std::to_string(option);
            session.answer(option);
            model.answer(option);
        } else if (action < 650) {
            name = "forward";
            session.forward();
            model.move(+1, false);
        } else if (action < 800) {
            name = "back";
            session.back();
            model.move(-1, false);
        } else if (action < 805) {
            name = "evaluate";
            session.evaluate();
            model.evaluate();
        } else if (action < 900) {
            name = "review forward";
            session.reviewForward();
            model.move(+1, true);
        } else if (action < 970) {
            name = "review back";
            session.reviewBack();
            model.move(-1, true);
        } else {
            name = "author";
            session.showAuthor();
            model.authorShown = true;
        }
        // The trace is scoped after the action, so each failure message names the step and action
        // just taken.
        SCOPED_TRACE("step " + std::to_string(step) + ": " + name);
        expectAgrees(session, model);
        result.states.insert(stateOf(model));
        ++result.steps;
        // Stops this pupil at the first failure so a single divergence does not cascade into
        // hundreds of reports.
        if (::testing::Test::HasFailure())
            return;
    }
}

// Runs pupils one after another until `steps` steps have been driven.
ModelRun driveAgainstTheModel(const QuestionBank &bank, std::uint64_t firstSeed, int steps)
{
    // Each pupil gets a fresh session and seed, with seeds counting up from firstSeed: 3000 steps
    // means seeds 1 to 6 at 500 steps each, while 250 means one pupil.
    constexpr int kStepsPerPupil = 500;
    ModelRun result;
    // HasFailure also ends the loop, because a pupil that stops early leaves result.steps short
    // and would otherwise cause the next seed to be driven.
    for (std::uint64_t seed = firstSeed; result.steps < steps && !::testing::Test::HasFailure(); ++seed)
        drivePupil(bank, seed, std::min(kStepsPerPupil, steps - result.steps), result);
    return result;
}

void report(const std::string &what, const ModelRun &total)
{
    ::testing::Test::RecordProperty("steps", total.steps);
    ::testing::Test::RecordProperty("states", static_cast<int>(total.states.size()));
    std::printf("%s: %d steps, %zu distinct states\n", what.c_str(), total.steps, total.states.size());
}

TEST(SessionModel, ShippedTest)
{
    const BankLoad load = loadCompiledBank(QString::fromLatin1(kShippedBankFolder));
    ASSERT_TRUE(load.bank);
    // The shipped bank defaults to 3000 steps, unless VELT_MODEL_STEPS overrides it.
    report("shipped test", driveAgainstTheModel(*load.bank, 1, stepsPerRun(3000)));
}

// Banks the build would refuse are fine here: the rules must hold for
// whatever the session is given. Question texts carry a blank for phrase
// mode; answers repeat and one key matches no answer.
BankFile fixtureBank(const QStringList &settings)
{
    // Starts from five fixture questions and reshapes them to cover blanks, a missing blank, a key
    // with no matching answer, repeated answers and an empty explanation line.
    BankFile file = Fixture::bank(5, settings);
    file.questions[0] = Fixture::question(u"Два ___ отговора"_s, 2, 2);
    file.questions[1] = Fixture::question(u"___ пет"_s, 5, 5);
    file.questions[2].text = u"Без ключ __"_s;
    file.questions[2].key = u"a1 "_s;
    // With x repeated, keyBox picks the later of the two x boxes after shuffling, while both boxes
    // count as right.
    file.questions[3].answers = { u"x"_s, u"y"_s, u"x"_s };
    file.questions[3].key = u"x"_s;
    file.questions[3].text = u"Повтаря _ се."_s;
    file.questions[4].text = u"Без празно място"_s;
    // The empty second line makes the review info end in two CRLFs.
    file.questions[4].explanation = { u"ред"_s, QString() };
    return file;
}

struct SwitchSet
{
    // Each switch is a digit character passed to Fixture::settings and also spliced into test
    // names.
    char phrase;
    char guessing;
    char explanations;
    char reviewButtons;
};

class SessionModelSwitches : public ::testing::TestWithParam<SwitchSet>
{
};

TEST_P(SessionModelSwitches, SmallBank)
{
    const SwitchSet &set = GetParam();
    const QuestionBank bank(
        fixtureBank(Fixture::settings(set.phrase, set.guessing, set.explanations, set.reviewButtons)),
        QString());
    // All 24 switch sets drive the same seeds from 11, so they differ only in their settings.
    const ModelRun total = driveAgainstTheModel(bank, 11, stepsPerRun(250));
    report(
        std::string("switches ") + set.phrase + set.guessing + set.explanations + set.reviewButtons, total);
}

std::vector<SwitchSet> everySwitchSet()
{
    // Builds 2 * 3 * 2 * 2 = 24 sets; guessing is the only switch with three values.
    std::vector<SwitchSet> sets;
    for (const char phrase : { '0', '1' })
        for (const char guessing : { '0', '1', '2' })
            for (const char explanations : { '0', '1' })
                for (const char reviewButtons : { '0', '1' })
                    sets.push_back({ phrase, guessing, explanations, reviewButtons });
    return sets;
}

INSTANTIATE_TEST_SUITE_P(
    Every, SessionModelSwitches, ::testing::ValuesIn(everySwitchSet()), [](const auto &info) {
        const SwitchSet &set = info.param;
        // Produces names such as Phrase0Guess2Solutions1Buttons0, built from digits and letters
        // only.
        return std::string("Phrase") + set.phrase + "Guess" + set.guessing + "Solutions" + set.explanations
            + "Buttons" + set.reviewButtons;
    });

} // namespace

} // namespace Velt
