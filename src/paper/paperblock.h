// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;

namespace Velt {

// What paper is drawn of, in a paint device's units from its block's top
// left corner.
struct PaperItem
{
    enum class Kind {
        // Text wrapped to the rectangle's width, at blanks where it can.
        Text,
        Figure,
        // A box to mark with a cross.
        Box,
        // A line to write on, along the rectangle's bottom.
        WritingLine,
    };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    QImage figure;
};

// What must stand on one page: a position with its figure and answers, a
// variant's key, a question's solution. A page break falls between blocks
// only.
struct PaperBlock
{
    std::vector<PaperItem> items;
    double height = 0;
};

// Writes a block item by item, measuring text in the device it will be
// painted on, so that what was measured is what is painted.
class BlockWriter
{
public:
    explicit BlockWriter(const QPaintDevice &device);

    // Returns the height of the text wrapped to `width`.
    double text(const QPointF &at, double width, const QString &text, const QFont &font,
        Qt::Alignment alignment = Qt::AlignLeft);
    // The width of a text on one line.
    double advance(const QString &text, const QFont &font) const;
    double lineHeight(const QFont &font) const;
    void figure(const QRectF &rect, const QImage &figure);
    void box(const QRectF &rect);
    void writingLine(const QRectF &rect);

    // The block written, as tall as its lowest item.
    PaperBlock take();

private:
    PaperItem &add(PaperItem::Kind kind, const QRectF &rect);

    const QPaintDevice &m_device;
    PaperBlock m_block;
};

void paintBlock(QPainter &painter, const PaperBlock &block);

} // namespace Velt
