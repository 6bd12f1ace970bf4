/*
 * Decodes a question's figure the first time it is asked for and keeps it. Each question has one
 * optional slot, and an empty slot means no decode has been tried yet.
 */
#include "run/figurecache.h"

#include "bank/bankfigure.h"

FigureCache::FigureCache(int questionCount)
    : m_figures(static_cast<std::size_t>(questionCount))
{
}

const QImage &FigureCache::figure(int q, const QByteArray &jpeg)
{
    std::optional<QImage> &figure = m_figures.at(static_cast<std::size_t>(q));
    // A null image is stored too, so a question with no figure is not looked at again.
    if (!figure)
        figure = jpeg.isEmpty() ? QImage() : decodeFigure(jpeg);
    return *figure;
}
