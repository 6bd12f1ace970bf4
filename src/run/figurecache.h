#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

// The figures of a run's questions, each decoded from its JPEG when its
// position is first shown and kept for the rest of the run. A pupil sees one
// figure at a time and may never reach most of them, so decoding them all at
// the start would cost time and memory before the first frame for nothing.
class FigureCache
{
public:
    explicit FigureCache(int questionCount);

    // The picture of question q, whose JPEG is `jpeg`; a null image when the
    // question has no figure.
    const QImage &figure(int q, const QByteArray &jpeg);

private:
    std::vector<std::optional<QImage>> m_figures;
};
