// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/paperfigures.h"

#include "bank/figure/bankfigure.h"
#include "bank/figure/figurebox.h"
#include "bank/questionbank.h"

#include <algorithm>

namespace Velt {

namespace {

QImage figureOf(const Question &question, const QString &folder)
{
    QImage figure = decodeFigure(
        question.figureBytes.isEmpty() ? compiledFigure(folder, question.figureFile) : question.figureBytes);
    // The box shows a figure from its top left corner; the check lets a
    // picture be larger only where it is blank.
    if (figure.width() <= FigureBox::kWidth && figure.height() <= FigureBox::kHeight)
        return figure;
    return figure.copy(
        0, 0, std::min(figure.width(), FigureBox::kWidth), std::min(figure.height(), FigureBox::kHeight));
}

} // namespace

PaperFigures::PaperFigures(const QuestionBank &bank)
{
    for (const Question &question : bank.questions())
        m_figures.push_back(question.hasFigure() ? figureOf(question, bank.folder()) : QImage());
}

} // namespace Velt
