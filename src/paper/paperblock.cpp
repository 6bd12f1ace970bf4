// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/paperblock.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace Velt {

namespace {

// Lays a text out in lines of `width`, breaking at blanks and, in a run
// longer than a line, anywhere; a line break of the text breaks the line.
// Returns the height of the lines.
double layOut(QTextLayout &layout, double width, Qt::Alignment alignment)
{
    // The alignment goes into the text option, so each line is placed within `width` by it.
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // With leading included the line heights add up to the font's full line spacing, not just
        // ascent and descent.
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        // Lines stand one below the other at the running height, so the sum is also the text's
        // height.
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

QString withLineBreaks(QString text)
{
    // QTextLayout does not break at '\n', but a Unicode line separator ends a line, so the text's
    // own breaks become breaks on paper.
    return text.replace(u'\n', QChar::LineSeparator);
}

} // namespace

BlockWriter::BlockWriter(const QPaintDevice &device)
    : m_device(device)
{
}

double BlockWriter::text(
    const QPointF &at, double width, const QString &text, const QFont &font, Qt::Alignment alignment)
{
    // Laid out with the same device's metrics that paintBlock will use, so the height measured
    // here is the height painted.
    QTextLayout layout(withLineBreaks(text), font, &m_device);
    const double height = layOut(layout, width, alignment);
    PaperItem &item = add(PaperItem::Kind::Text, QRectF(at, QSizeF(width, height)));
    // The unbroken text is kept; paintBlock lays it out again with the same width, font, alignment
    // and device and so gets the same lines.
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    return height;
}

double BlockWriter::advance(const QString &text, const QFont &font) const
{
    return QFontMetricsF(font, &m_device).horizontalAdvance(text);
}

double BlockWriter::lineHeight(const QFont &font) const
{
    return QFontMetricsF(font, &m_device).lineSpacing();
}

void BlockWriter::figure(const QRectF &rect, const QImage &figure)
{
    add(PaperItem::Kind::Figure, rect).figure = figure;
}

void BlockWriter::box(const QRectF &rect)
{
    add(PaperItem::Kind::Box, rect);
}

void BlockWriter::writingLine(const QRectF &rect)
{
    add(PaperItem::Kind::WritingLine, rect);
}

PaperItem &BlockWriter::add(PaperItem::Kind kind, const QRectF &rect)
{
    // The reference stays valid only until the next item is added, so callers fill it in at once.
    PaperItem &item = m_block.items.emplace_back();
    item.kind = kind;
    item.rect = rect;
    return item;
}

PaperBlock BlockWriter::take()
{
    // The block reaches down to its lowest item: items ending at 12 and at 30 give a height of 30.
    for (const PaperItem &item : m_block.items)
        m_block.height = std::max(m_block.height, item.rect.bottom());
    // The writer is left holding an empty block, ready for the next one.
    return std::exchange(m_block, PaperBlock());
}

void paintBlock(QPainter &painter, const PaperBlock &block)
{
    for (const PaperItem &item : block.items) {
        switch (item.kind) {
        case PaperItem::Kind::Text: {
            QTextLayout layout(withLineBreaks(item.text), item.font, painter.device());
            layOut(layout, item.rect.width(), item.alignment);
            layout.draw(&painter, item.rect.topLeft());
            break;
        }
        case PaperItem::Kind::Figure:
            painter.drawImage(item.rect, item.figure);
            break;
        case PaperItem::Kind::Box:
            painter.drawRect(item.rect);
            break;
        case PaperItem::Kind::WritingLine:
            // Only the rectangle's bottom edge is drawn; its height sets how far down that edge
            // is.
            painter.drawLine(item.rect.bottomLeft(), item.rect.bottomRight());
            break;
        }
    }
}

} // namespace Velt
