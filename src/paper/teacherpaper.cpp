// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/teacherpaper.h"

#include "bank/banklimits.h"
#include "bank/questionbank.h"
#include "paper/paperstyle.h"
#include "paper/papertexts.h"
#include "paper/papervariants.h"

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

PaperBlock headingBlock(
    const QString &title, const QString &paper, const PaperStyle &style, const QPaintDevice &device)
{
    BlockWriter writer(device);
    // Draws the title centred in the heading font, with the paper's name centred under it.
    const double y = writer.text(QPointF(0, 0), style.width, title, style.heading, Qt::AlignHCenter);
    writer.text(QPointF(0, y), style.width, paper, style.body, Qt::AlignHCenter);
    return writer.take();
}

PaperBlock keyBlock(
    int number, const PaperVariant &variant, const PaperStyle &style, const QPaintDevice &device)
{
    BlockWriter writer(device);
    double y = writer.text(QPointF(0, 0), style.width, PaperTexts::variantHeading(number), style.body);
    y += style.smallGap;
    // The letter column is as wide as the widest of all kMaxAnswers letters plus a gap. So in
    // every variant the answers start at the same x, however many answers its positions have.
    double letterWidth = 0;
    for (int i = 0; i < BankLimits::kMaxAnswers; ++i)
        letterWidth = std::max(letterWidth, writer.advance(PaperTexts::answerLetter(i), style.body));
    letterWidth += style.gap;
    const double answerLeft = style.indent + letterWidth;
    for (std::size_t p = 0; p < variant.positions.size(); ++p) {
        const PaperPosition &position = variant.positions[p];
        // The number is right-aligned in the indent less smallGap, so «9.» and «12.» end at the
        // same place.
        writer.text(QPointF(0, y), style.indent - style.smallGap, PaperTexts::number(static_cast<int>(p) + 1),
            style.body, Qt::AlignRight);
        // A position with no right answer gets a dash for its letter and the noRightAnswer text in
        // place of the answer.
        const QString letter = position.right ? PaperTexts::answerLetter(*position.right) : u"–"_s;
        const QString answer
            = position.right ? position.answers.at(*position.right) : PaperTexts::noRightAnswer();
        writer.text(QPointF(style.indent, y), letterWidth, letter, style.body);
        // The row is as tall as its answer, which may wrap; the number and the letter stand on its
        // first line.
        y += writer.text(QPointF(answerLeft, y), style.width - answerLeft, answer, style.body);
    }
    return writer.take();
}

PaperBlock solutionBlock(int q, const Question &question, const std::vector<PaperVariant> &variants,
    const PaperStyle &style, const QPaintDevice &device)
{
    // Collects, for each variant, every position whose question is q, counted from 0. The guessing
    // copy counts as question 0, so question 0 can have two places in one variant.
    std::vector<std::vector<int>> places(variants.size());
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const std::vector<PaperPosition> &positions = variants[v].positions;
        for (std::size_t p = 0; p < positions.size(); ++p) {
            if (positions[p].question == q)
                places[v].push_back(static_cast<int>(p));
        }
    }
    BlockWriter writer(device);
    const double left = style.indent;
    const double width = style.width - left;
    writer.text(QPointF(0, 0), left, PaperTexts::number(q + 1), style.body);
    // Trims both ends, where the pupil's paper cuts only trailing blanks.
    double y = writer.text(QPointF(left, 0), width, question.text.trimmed(), style.body);
    y += writer.text(QPointF(left, y), width, PaperTexts::placesOnThePapers(places), style.body);
    // Uses the key as the bank holds it, not the answer text of any variant.
    y += writer.text(QPointF(left, y), width, PaperTexts::rightAnswer(question.key), style.body);
    y += style.smallGap;
    for (const QString &line : question.explanation)
        y += writer.text(QPointF(left, y), width, line, style.body);
    return writer.take();
}

} // namespace

std::vector<PaperBlock> keyPaper(const QuestionBank &bank, const std::vector<PaperVariant> &variants,
    const PaperStyle &style, const QPaintDevice &device)
{
    std::vector<PaperBlock> blocks { headingBlock(
        bank.settings().title, PaperTexts::keysHeading(), style, device) };
    for (std::size_t v = 0; v < variants.size(); ++v)
        blocks.push_back(keyBlock(static_cast<int>(v) + 1, variants[v], style, device));
    return blocks;
}

std::vector<PaperBlock> solutionsPaper(const QuestionBank &bank, const std::vector<PaperVariant> &variants,
    const PaperStyle &style, const QPaintDevice &device)
{
    std::vector<PaperBlock> blocks { headingBlock(
        bank.settings().title, PaperTexts::solutionsHeading(), style, device) };
    // Follows the bank's order and numbers each question by its bank index plus one, not by any
    // position on the papers.
    for (std::size_t q = 0; q < bank.questions().size(); ++q)
        blocks.push_back(solutionBlock(static_cast<int>(q), bank.questions()[q], variants, style, device));
    return blocks;
}

} // namespace Velt
