// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/questionbank.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace Velt {

// The figures of a run's questions, each decoded from its file when its
// position is first shown and kept for the rest of the run. A pupil sees one
// figure at a time and may never reach most of them, so decoding them all at
// the start would cost time and memory before the first frame for nothing.
class FigureCache
{
public:
    // `folder` is the bank's, where the figures lie.
    FigureCache(const QString &folder, int questionCount);

    // The picture of question q; a null image when it has no figure.
    const QImage &figure(int q, const Question &question);

private:
    QString m_folder;
    std::vector<std::optional<QImage>> m_figures;
};

} // namespace Velt
