// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/paper.h"

#include "bank/questionbank.h"
#include "paper/pagination.h"
#include "paper/paperblock.h"
#include "paper/paperfigures.h"
#include "paper/paperfont.h"
#include "paper/papermetrics.h"
#include "paper/paperstyle.h"
#include "paper/papertexts.h"
#include "paper/papervariants.h"
#include "paper/pupilpaper.h"
#include "paper/teacherpaper.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace Velt {

namespace {

// One paper: a variant's, the keys or the solutions. Its foot names it.
struct Paper
{
    // Printed in this paper's foot on each of its pages, with that page's number out of the
    // paper's own count.
    QString name;
    std::vector<PaperBlock> blocks;
    // Refers to the pupil or teacher style built in paintPaper, both of which outlive every Paper
    // in the list.
    const PaperStyle &style;
};

// Counts the pages begun across all papers, so that only the device's very first page, already
// there when painting starts, goes without newPage.
class PaperPainter
{
public:
    PaperPainter(QPainter &painter, QPagedPaintDevice &device)
        : m_painter(painter)
        , m_device(device)
    {
    }

    // Paints a paper from a page of its own; false when the device would
    // not begin a page.
    bool paint(const Paper &paper)
    {
        // Measured as page 1 of 1 only to learn its height, which fixes footTop for every page of
        // the paper.
        const PaperBlock foot = footBlock(paper, 1, 1);
        const double footTop = m_device.height() - foot.height;
        std::vector<double> heights;
        heights.reserve(paper.blocks.size());
        for (const PaperBlock &block : paper.blocks)
            heights.push_back(block.height);
        // Blocks get footTop less one gap, so the lowest one ends at least a gap above the foot:
        // with a device 1000 tall, a foot 40 and a gap 10, blocks fill 0 to 950 and the foot
        // stands at 960.
        const std::vector<BlockPlace> places = paginate(heights, footTop - paper.style.gap, paper.style.gap);
        // A paper with no blocks still gets one page, carrying only its foot.
        const int pages = places.empty() ? 1 : places.back().page + 1;
        for (int page = 0; page < pages; ++page) {
            // Each page after the device's first, a new paper's first page included, has to be
            // begun; a refusal stops all painting.
            if (m_pagesBegun > 0 && !m_device.newPage())
                return false;
            ++m_pagesBegun;
            for (std::size_t b = 0; b < places.size(); ++b) {
                if (places[b].page == page)
                    paintAt(paper.blocks[b], places[b].top, places[b].scale);
            }
            paintAt(footBlock(paper, page + 1, pages), footTop, 1.0);
        }
        return true;
    }

private:
    PaperBlock footBlock(const Paper &paper, int page, int pages) const
    {
        BlockWriter writer(m_device);
        writer.text(QPointF(0, 0), paper.style.width, PaperTexts::pageFoot(paper.name, page, pages),
            paper.style.foot, Qt::AlignHCenter);
        return writer.take();
    }

    void paintAt(const PaperBlock &block, double top, double scale)
    {
        // Saving and restoring keeps one block's translation and scale from adding to the next;
        // translating first keeps `top` in unscaled units, and the block shrinks from its own top.
        m_painter.save();
        m_painter.translate(0, top);
        m_painter.scale(scale, scale);
        paintBlock(m_painter, block);
        m_painter.restore();
    }

    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    int m_pagesBegun = 0;
};

} // namespace

bool paintPaper(
    const QuestionBank &bank, const PaperOptions &options, RandomSource &random, QPagedPaintDevice &device)
{
    installPaperFont();
    // A printer that refuses these margins keeps its own; everything below
    // is measured in the page the device has.
    device.setPageLayout(PaperMetrics::pageLayout());
    // A request outside the limits takes the nearest one: 7 becomes 4 and 0 becomes 1.
    const int count = std::clamp(options.variants, PaperLimits::kMinVariants, PaperLimits::kMaxVariants);
    const std::vector<PaperVariant> variants = drawVariants(bank, count, random);
    const PaperFigures figures(bank);
    const PaperStyle pupil = paperStyle(device, options.largePrint);
    // The teacher's papers are never printed large, whatever the pupil's paper asks.
    const PaperStyle teacher = paperStyle(device, false);

    std::vector<Paper> papers;
    // Room for every variant plus at most the keys and the solutions.
    papers.reserve(static_cast<std::size_t>(count) + 2);
    for (int v = 0; v < count; ++v) {
        papers.push_back(Paper { PaperTexts::variantHeading(v + 1),
            pupilPaper(bank, figures, variants.at(static_cast<std::size_t>(v)), v + 1, pupil, device),
            pupil });
    }
    if (options.answerKeys)
        papers.push_back(
            Paper { PaperTexts::keysHeading(), keyPaper(bank, variants, teacher, device), teacher });
    if (options.solutions) {
        papers.push_back(Paper {
            PaperTexts::solutionsHeading(), solutionsPaper(bank, variants, teacher, device), teacher });
    }

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Boxes and writing lines are drawn with this pen, a quarter millimetre wide in the device's
    // own units.
    painter.setPen(QPen(Qt::black, PaperScale(device).fromMillimetres(0.25)));
    // The figures' pixels as the window shows them, not a JPEG of a JPEG:
    // a quarter more bytes.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    PaperPainter pages(painter, device);
    for (const Paper &paper : papers) {
        if (!pages.paint(paper)) {
            // The painter is ended even on failure, so the device is not left in the middle of
            // painting.
            painter.end();
            return false;
        }
    }
    // The outcome of ending is returned, as the device may still fail while finishing.
    return painter.end();
}

} // namespace Velt
