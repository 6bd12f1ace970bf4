// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <vector>

namespace Velt {

class QuestionBank;

// The figures of a bank's questions as the window's figure box shows them:
// each decoded once and cut to the box. Every variant draws the same image,
// which a PDF then holds once.
class PaperFigures
{
public:
    explicit PaperFigures(const QuestionBank &bank);

    // The figure of bank question q; a null image when it has none.
    const QImage &of(int q) const { return m_figures.at(static_cast<std::size_t>(q)); }

private:
    std::vector<QImage> m_figures;
};

} // namespace Velt
