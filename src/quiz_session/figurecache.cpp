// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/figurecache.h"

#include "bank/figure/bankfigure.h"

namespace Velt {

// One empty slot per question, filled only when that question's figure is first asked for.
FigureCache::FigureCache(const QString &folder, int questionCount)
    : m_folder(folder)
    , m_figures(static_cast<std::size_t>(questionCount))
{
}

const QImage &FigureCache::figure(int q, const Question &question)
{
    // at() throws std::out_of_range for a q outside [0, questionCount), so the cache must be built
    // with the bank's full question count.
    std::optional<QImage> &figure = m_figures.at(static_cast<std::size_t>(q));
    // Each slot is filled once and then reused; a question with no figure caches a null QImage, so
    // it is not looked at again. Bytes carried in the question win over a figure file name.
    if (!figure) {
        if (!question.figureBytes.isEmpty())
            figure = decodeFigure(question.figureBytes);
        else if (!question.figureFile.isEmpty())
            figure = decodeFigure(compiledFigure(m_folder, question.figureFile));
        else
            figure = QImage();
    }
    // The reference stays valid while the cache lives, since the vector is sized once in the
    // constructor and never resized.
    return *figure;
}

} // namespace Velt
