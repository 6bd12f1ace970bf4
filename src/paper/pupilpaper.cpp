// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/pupilpaper.h"

#include "bank/questionbank.h"
#include "paper/paperfigures.h"
#include "paper/paperstyle.h"
#include "paper/papertexts.h"
#include "paper/papervariants.h"

#include <algorithm>

namespace Velt {

namespace {

PaperBlock headingBlock(const QString &title, int number, const PaperStyle &style, const QPaintDevice &device)
{
    BlockWriter writer(device);
    // Each writer.text returns the height it used, and y sums them: title, variant, a gap, the
    // name and class line, another gap. The instructions end the block.
    double y = writer.text(QPointF(0, 0), style.width, title, style.heading, Qt::AlignHCenter);
    y += writer.text(
        QPointF(0, y), style.width, PaperTexts::variantHeading(number), style.body, Qt::AlignHCenter);
    y += style.gap;
    // The name takes most of the line, the class the rest.
    const double line = writer.lineHeight(style.body);
    // Captures y by reference, so both fields stand on one line. The label gets its own advance
    // plus smallGap, and the writing line fills the rest up to `end`.
    const auto field = [&](const QString &label, double start, double end) {
        const double labelWidth = writer.advance(label, style.body) + style.smallGap;
        writer.text(QPointF(start, y), labelWidth, label, style.body);
        writer.writingLine(QRectF(start + labelWidth, y, end - start - labelWidth, line));
    };
    // With a width of 600, the name's line ends a gap before 420 and the class field takes 420 to
    // 600.
    const double classStart = style.width * 0.7;
    field(PaperTexts::nameLabel(), 0, classStart - style.gap);
    field(PaperTexts::classLabel(), classStart, style.width);
    y += line + style.gap;
    writer.text(QPointF(0, y), style.width, PaperTexts::instructions(), style.body);
    return writer.take();
}

// Blanks and empty lines at the end of a text show nothing; on paper they
// would only push what follows down.
QString withoutTrailingBlanks(QString text)
{
    // Only the end is cut, and leading blanks stay as written.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// As many answers side by side as fit each on one line: all of them, half
// of them, or one under another. Returns the height they take.
double answerGrid(
    BlockWriter &writer, const QPointF &at, const QStringList &answers, const PaperStyle &style, double width)
{
    const int k = static_cast<int>(answers.size());
    double labelWidth = 0;
    double widest = 0;
    for (int i = 0; i < k; ++i) {
        labelWidth = std::max(labelWidth, writer.advance(PaperTexts::answerLabel(i), style.body));
        widest = std::max(widest, writer.advance(answers.at(i), style.body));
    }
    labelWidth += style.smallGap;
    // This is a column's width once the gaps between `count` columns are taken out: width 500, gap
    // 20 and 4 columns give 110.
    const auto columnWidth = [&](int count) { return (width - (count - 1) * style.gap) / count; };
    int columns = 1;
    // Tries all answers in one row, then half of them rounded up. It keeps the first count above 1
    // where the widest label plus the widest answer fits a column. Four answers needing 150 of 500
    // fail 110 and get 2 columns of 240. One answer, or no fit, leaves 1.
    for (const int candidate : { k, (k + 1) / 2 }) {
        if (candidate > 1 && labelWidth + widest <= columnWidth(candidate)) {
            columns = candidate;
            break;
        }
    }
    double y = at.y();
    // The answers go in rows of `columns`, the last perhaps shorter: 5 answers in 3 columns give
    // rows of 3 and 2. Each row is as tall as its tallest wrapped answer.
    for (int first = 0; first < k; first += columns) {
        double rowHeight = 0;
        for (int i = first; i < std::min(k, first + columns); ++i) {
            const double x = at.x() + (i - first) * (columnWidth(columns) + style.gap);
            writer.text(QPointF(x, y), labelWidth, PaperTexts::answerLabel(i), style.body);
            rowHeight = std::max(rowHeight,
                writer.text(QPointF(x + labelWidth, y), columnWidth(columns) - labelWidth, answers.at(i),
                    style.body));
        }
        y += rowHeight;
    }
    return y - at.y();
}

// «Отговор: A ☐ B ☐ C ☐ D ☐»: where the pupil marks the answer.
void answerRow(BlockWriter &writer, const QPointF &at, int answers, const PaperStyle &style)
{
    const double line = writer.lineHeight(style.body);
    const QString label = PaperTexts::answerRowLabel();
    double x = at.x() + writer.advance(label, style.body) + style.smallGap;
    writer.text(at, x - at.x(), label, style.body);
    for (int i = 0; i < answers; ++i) {
        x += style.gap;
        const QString letter = PaperTexts::answerLetter(i);
        const double letterWidth = writer.advance(letter, style.body) + style.smallGap;
        writer.text(QPointF(x, at.y()), letterWidth, letter, style.body);
        x += letterWidth;
        // Centres the box on the text line: a line of 20 and a side of 12 put it 4 below the top.
        writer.box(QRectF(x, at.y() + (line - style.boxSide) / 2, style.boxSide, style.boxSide));
        x += style.boxSide;
    }
}

PaperBlock positionBlock(int number, const Question &question, const PaperPosition &position,
    const QImage &figure, const PaperStyle &style, const QPaintDevice &device)
{
    BlockWriter writer(device);
    const double left = style.indent;
    const double width = style.width - left;
    writer.text(QPointF(0, 0), left, PaperTexts::number(number), style.body);
    double y = writer.text(QPointF(left, 0), width, withoutTrailingBlanks(question.text), style.body);
    // A null image leaves out both the figure and the gap before it.
    if (!figure.isNull()) {
        y += style.smallGap;
        // Scales the pixel size by figureScale: 225 × 137 pixels at a scale of 2 take 450 × 274
        // device units.
        const QSizeF size = QSizeF(figure.size()) * style.figureScale;
        writer.figure(QRectF(QPointF(left, y), size), figure);
        y += size.height();
    }
    y += style.smallGap;
    y += answerGrid(writer, QPointF(left, y), position.answers, style, width);
    y += style.smallGap;
    // The answer row closes the block, so its height is not added to y.
    answerRow(writer, QPointF(left, y), static_cast<int>(position.answers.size()), style);
    return writer.take();
}

} // namespace

std::vector<PaperBlock> pupilPaper(const QuestionBank &bank, const PaperFigures &figures,
    const PaperVariant &variant, int number, const PaperStyle &style, const QPaintDevice &device)
{
    std::vector<PaperBlock> blocks { headingBlock(bank.settings().title, number, style, device) };
    for (std::size_t p = 0; p < variant.positions.size(); ++p) {
        const PaperPosition &position = variant.positions[p];
        // The question is looked up in the bank by position.question. The guessing copy therefore
        // shows question 0's text and figure, with its own answer order.
        blocks.push_back(positionBlock(static_cast<int>(p) + 1,
            bank.questions().at(static_cast<std::size_t>(position.question)), position,
            figures.of(position.question), style, device));
    }
    return blocks;
}

} // namespace Velt
