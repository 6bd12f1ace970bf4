// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/quizsession.h"

#include "bank/questionbank.h"
#include "quiz_session/markcolours.h"
#include "quiz_session/phrase.h"
#include "quiz_session/speakable.h"
#include "quiz_session/spokentexts.h"
#include "quiz_session/texts.h"
#include "review/reviewmarks.h"
#include "review/score.h"
#include "run/runstart.h"

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

// m_figures is sized from m_run's question count, which holds because m_run is declared, and so
// built, before m_figures.
QuizSession::QuizSession(const QuestionBank &bank, RandomSource &random)
    : m_settings(bank.settings())
    , m_run(startRun(bank, random))
    , m_figures(bank.folder(), m_run.questionCount())
{
    m_screen.title = m_settings.title;
    m_screen.phraseShown = m_settings.phraseMode;
    m_screen.info = helpText();
    // Must run before spokenInfo is composed: spokenPositionText() reads the position, question,
    // figure and option texts that showQuestion() fills in.
    showQuestion();
    // Said with the box that has the focus at the start, after its first
    // line: what the title label and position 1 show.
    m_screen.spokenInfo = sentences({ speakable(m_settings.title), spokenPositionText() });
}

void QuizSession::answer(int option)
{
    // Runs before the checks, so even a refused pick clears what the last operation announced.
    startOperation();
    if (m_mode != Mode::Test || option < 0 || option >= BankLimits::kMaxAnswers)
        return;
    const QuizScreen::Option &shown = m_screen.options.at(static_cast<std::size_t>(option));
    // Refuses the boxes beyond the question's answers and, after Evaluate, every option.
    if (!shown.shown || !shown.enabled)
        return;
    selectOption(option);
    // selectOption() has already refreshed the phrase and, on a first answer, the answered count,
    // so the announcement gives the new values.
    const QString phrase = m_screen.phraseShown ? speakable(m_screen.phrase) : QString();
    m_screen.announcement = sentences(
        { SpokenTexts::chosenAnswer(option, m_screen.answers.at(static_cast<std::size_t>(option)).text),
            phrase, m_screen.spokenAnswered });
}

void QuizSession::forward()
{
    startOperation();
    if (m_mode != Mode::Test)
        return;
    // The move is clamped, so Forward on the last position shows and announces that same position
    // again.
    moveCurrentPos(+1);
    showQuestion();
    announcePosition();
}

void QuizSession::back()
{
    startOperation();
    if (m_mode != Mode::Test)
        return;
    moveCurrentPos(-1);
    showQuestion();
    announcePosition();
}

void QuizSession::evaluate()
{
    startOperation();
    if (m_mode != Mode::Test)
        return;
    m_mode = Mode::Review;
    m_screen.evaluateEnabled = false;
    m_screen.testButtonsShown = false;
    m_screen.reviewButtonsShown = m_settings.reviewButtons;
    for (QuizScreen::Option &option : m_screen.options) {
        option.enabled = false;
        option.back = kWindowBlue;
    }
    const int n = m_run.questionCount();
    // Evaluate runs once only, as the mode check refuses a second call, so the score is appended
    // to the caption only once.
    const int right = Score::countRight(m_run.positions);
    m_screen.resultCaption += Score::resultText(right, n);
    m_run.currentPos = 0;
    showGuessVerdict(right);
    showReview();
    m_screen.resultFocused = true;
    m_screen.spokenResult = sentences({ m_spokenScore, spokenPositionText() });
}

void QuizSession::reviewForward()
{
    startOperation();
    // With the review buttons hidden by the bank's settings, review stays on the first position.
    if (m_mode != Mode::Review || !m_screen.reviewButtonsShown)
        return;
    moveCurrentPos(+1);
    showReview();
    announcePosition();
}

void QuizSession::reviewBack()
{
    startOperation();
    if (m_mode != Mode::Review || !m_screen.reviewButtonsShown)
        return;
    moveCurrentPos(-1);
    showReview();
    announcePosition();
}

// Works in either mode. In test mode nothing later rewrites info, so the message stays until
// review shows its first position.
void QuizSession::showAuthor()
{
    startOperation();
    m_screen.info = authorMessage();
    m_screen.announcement = m_screen.info;
}

void QuizSession::startOperation()
{
    // What the last operation had to say is said once.
    m_screen.announcement.clear();
    m_screen.resultFocused = false;
    m_screen.spokenInfo.clear();
    if (m_mode == Mode::Review)
        m_screen.spokenResult = m_spokenScore;
}

void QuizSession::announcePosition()
{
    m_screen.announcement = spokenPositionText();
}

QString QuizSession::spokenPositionText() const
{
    QStringList parts { m_screen.spokenPosition, speakable(m_screen.question),
        SpokenTexts::figure(m_screen.figureText) };
    // In test mode every mark is still None, since only showReview() sets marks, so only the names
    // are said.
    for (const QuizScreen::Option &option : m_screen.options) {
        if (!option.shown)
            continue;
        parts << option.spokenName;
        // Said of every option on its own; here the marked ones are enough.
        if (option.mark != ReviewMarks::Mark::None)
            parts << option.spokenDescription;
    }
    const PositionRecord &position = m_run.position(m_run.currentPos);
    if (m_mode == Mode::Test) {
        parts << (position.chosenOption ? SpokenTexts::chosenAnswer(*position.chosenOption,
                      m_screen.answers.at(static_cast<std::size_t>(*position.chosenOption)).text)
                                        : SpokenTexts::answeredState(false));
        if (m_screen.phraseShown)
            parts << speakable(m_screen.phrase);
        parts << m_screen.spokenAnswered;
    } else {
        parts << m_screen.spokenStrip;
        // The worked solution, or the notice that repeats the strip.
        if (position.verdict != Verdict::Unanswered)
            parts << speakable(m_screen.info);
    }
    return sentences(parts);
}

void QuizSession::moveCurrentPos(int step)
{
    // The floor of 0 keeps the clamp's upper bound from falling below its lower one for an empty
    // run. With 21 questions, position 20 plus one stays 20.
    const int last = std::max(m_run.questionCount() - 1, 0);
    m_run.currentPos = std::clamp(m_run.currentPos + step, 0, last);
}

QString QuizSession::shownAnswer(int q, int box) const
{
    const Question &question = m_run.question(q);
    const AnswerOrder &order = m_run.answerOrders.at(static_cast<std::size_t>(q));
    // The run's answer order maps the box to the answer's index in the question. QList::value()
    // gives an empty string for an index past the answers.
    return question.answers.value(order.at(static_cast<std::size_t>(box)));
}

void QuizSession::showQuestionAndAnswers()
{
    const int q = m_run.questionAt(m_run.currentPos);
    // Comes first: it clears the phrase and sets the bars and counts for the current position.
    showProgress();
    const Question &question = m_run.question(q);
    const int k = static_cast<int>(question.answers.size());
    m_screen.question = question.text;
    // Only a question of kMaxAnswers answers gets the row of equal boxes.
    m_screen.answerRow = Layout::answerRow(k);
    // Boxes beyond the question's answers are hidden but keep their texts.
    for (int box = 0; box < BankLimits::kMaxAnswers; ++box) {
        const bool shown = box < k;
        QuizScreen::AnswerBox &answer = m_screen.answers.at(static_cast<std::size_t>(box));
        QuizScreen::Option &option = m_screen.options.at(static_cast<std::size_t>(box));
        answer.shown = shown;
        option.shown = shown;
        if (shown)
            answer.text = shownAnswer(q, box);
        // Hidden boxes get a name too, from the text they kept.
        option.spokenName = SpokenTexts::optionName(box, answer.text);
    }
    // Clears every selection. reselectChosenOption() puts back the pupil's own choice afterwards.
    for (QuizScreen::Option &option : m_screen.options)
        option.selected = false;
    m_screen.figure = m_figures.figure(q, question);
    m_screen.figureText = question.figureText;
    m_screen.spokenFigure = SpokenTexts::figure(question.figureText);
}

void QuizSession::showQuestion()
{
    // The correct box is worked out again on each showing from the texts now in the boxes. This is
    // needed because the shown letter of each answer depends on the run's answer order.
    const int p = m_run.currentPos;
    const int q = m_run.questionAt(p);
    showQuestionAndAnswers();
    // The higher box wins when two answers equal the key; a position where
    // none does keeps what it had.
    const Question &question = m_run.question(q);
    for (int box = 0; box < static_cast<int>(question.answers.size()) && box < BankLimits::kMaxAnswers;
         ++box) {
        if (matchesKey(m_screen.answers.at(static_cast<std::size_t>(box)).text, question.key))
            m_run.position(p).correctOption = box;
    }
    // For an answered position this runs the answer handler again. The verdict is already set, so
    // the answered count does not grow.
    reselectChosenOption();
    // In test mode the strip only tells answered, green, from unanswered, red. Right and wrong are
    // not shown until review.
    m_screen.stripColour = m_run.position(p).verdict == Verdict::Unanswered ? kRed : kGreen;
    showAnsweredState();
}

void QuizSession::showReview()
{
    const int p = m_run.currentPos;
    const int q = m_run.questionAt(p);
    showQuestionAndAnswers();
    m_screen.phrase.clear();
    reselectChosenOption();

    const PositionRecord &position = m_run.position(p);
    const Question &question = m_run.question(q);
    // The answer handler has just marked the chosen answer against the key.
    const bool chosenIsRight = position.verdict == Verdict::Right;
    const auto marks = ReviewMarks::optionMarks(position.chosenOption, position.correctOption, chosenIsRight);
    const auto colours = MarkColours::optionColours(marks);
    for (std::size_t box = 0; box < marks.size(); ++box) {
        QuizScreen::Option &option = m_screen.options.at(box);
        option.back = colours.at(box);
        option.mark = marks.at(box);
        // The description depends on the mark, on whether this option is the selected one, and on
        // whether the position was answered at all.
        option.spokenDescription = ReviewMarks::optionDescription(
            marks.at(box), option.selected, position.verdict != Verdict::Unanswered);
    }
    m_screen.stripColour = MarkColours::stripColour(position.verdict);
    m_screen.spokenStrip = ReviewMarks::stripDescription(position.verdict);
    m_screen.info = ReviewMarks::infoText(position.verdict, m_settings.explanations, question.explanation);
}

void QuizSession::reselectChosenOption()
{
    const std::optional<int> chosen = m_run.position(m_run.currentPos).chosenOption;
    if (chosen)
        selectOption(*chosen);
}

void QuizSession::selectOption(int option)
{
    // Leaves exactly one option selected. Picking the option already selected still records it
    // again.
    for (int other = 0; other < BankLimits::kMaxAnswers; ++other)
        m_screen.options.at(static_cast<std::size_t>(other)).selected = other == option;
    recordAnswer(option);
}

void QuizSession::showProgress()
{
    m_screen.phrase.clear();
    const int n = m_run.questionCount();
    // Positions count from 0, so the first position gets only the minimum done width.
    m_screen.positionBar = ProgressBars::positionBar(m_run.currentPos, n);
    m_screen.answeredBar = ProgressBars::answeredBar(m_run.answeredCount, n);
    // Reads, for example, «Въведени отговори: 3/21».
    m_screen.answeredCaption = u"Въведени отговори: %1/%2"_s.arg(m_run.answeredCount).arg(n);
    m_screen.spokenPosition = SpokenTexts::positionValue(m_run.currentPos, n);
    m_screen.spokenAnswered = SpokenTexts::answeredValue(m_run.answeredCount, n);
}

void QuizSession::showAnsweredState()
{
    m_screen.spokenStrip
        = SpokenTexts::answeredState(m_run.position(m_run.currentPos).verdict != Verdict::Unanswered);
}

void QuizSession::recordAnswer(int option)
{
    const int p = m_run.currentPos;
    PositionRecord &position = m_run.position(p);
    position.chosenOption = option;
    // Only the first answer at a position counts. Changing the answer later leaves the count
    // alone. showProgress() then redraws the bars and caption with the new count.
    if (position.verdict == Verdict::Unanswered) {
        ++m_run.answeredCount;
        showProgress();
    }
    const int q = m_run.questionAt(p);
    const QString answer = m_screen.answers.at(static_cast<std::size_t>(option)).text;
    // Judged by the text shown in the box against the key, not by the box's index.
    position.verdict = matchesKey(answer, m_run.question(q).key) ? Verdict::Right : Verdict::Wrong;
    // The guessing check compares answer texts, which do not depend on the
    // letters the two copies happened to show them under.
    if (q == m_run.questionCount() - 1)
        m_run.lastCopyAnswer = answer;
    if (q == 0)
        m_run.firstCopyAnswer = answer;
    m_screen.stripColour = kGreen;
    showAnsweredState();
    // composePhrase() builds the phrase from this option.
    m_run.lastOption = option;
    composePhrase();
}

void QuizSession::composePhrase()
{
    // No phrase unless phrase mode is on and some option has been picked in this run.
    if (!m_settings.phraseMode || !m_run.lastOption)
        return;
    m_screen.phrase = completedPhrase(
        m_screen.question, m_screen.answers.at(static_cast<std::size_t>(*m_run.lastOption)).text);
}

void QuizSession::showGuessVerdict(int right)
{
    // The verdict is worked out from the first and last stored answers, the answered count and the
    // run length.
    m_screen.verdictCaption = Score::guessVerdict(
        m_run.firstCopyAnswer, m_run.lastCopyAnswer, m_run.answeredCount, m_run.questionCount());
    m_screen.verdictShown = m_settings.guessVerdictShown;
    const int n = m_run.questionCount();
    // The verdict joins the spoken score only when the settings show it on screen.
    m_spokenScore = sentences({ SpokenTexts::result(right, n, Score::percentage(right, n)),
        m_screen.verdictShown ? speakable(m_screen.verdictCaption) : QString() });
}

} // namespace Velt
