// SPDX-License-Identifier: GPL-3.0-or-later
// The test on paper, written as a PDF and read back with poppler as a
// teacher's tools read it: every variant shows the run it was drawn as, each
// question whole on one page; the keys and solutions match the runs; the
// text is text in the window's face; large print; and a path where nothing
// can be written.
#include "bank/banklimits.h"
#include "bank/bankloader.h"
#include "bank/figure/figurebox.h"
#include "paper/papermetrics.h"
#include "paper/paperpdf.h"
#include "paper/papertexts.h"
#include "pdfreading.h"
#include "run/runstart.h"
#include "support/bankfixture.h"
#include "support/scriptedrandom.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <ostream>
#include <set>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The draws of `variants` runs of n positions, different in each variant:
// a step draw (0.0, 0.2 … give the first, third … step, which for the
// shipped 21 positions qualify at once), then an answer draw per question.
// A few more at the end, should a step draw not qualify.
std::vector<double> draws(int variants, int n)
{
    std::vector<double> values;
    for (int v = 0; v < variants; ++v) {
        values.push_back(0.2 * v);
        for (int q = 0; q < n; ++q)
            values.push_back(((q * 37 + v * 101) % 1000) / 1000.0);
    }
    values.insert(values.end(), 10, 0.5);
    return values;
}

// A paper written with scripted draws, the runs those draws start, read
// back page by page.
struct WrittenPaper
{
    QString path;
    std::vector<RunState> runs;
    QStringList pages;
    qint64 milliseconds = 0;
};

WrittenPaper writePaper(const QuestionBank &bank, const PaperOptions &options, const QString &path)
{
    WrittenPaper paper { path, {}, {}, 0 };
    const std::vector<double> values = draws(options.variants, runLength(bank));
    ScriptedRandom expected(values);
    for (int v = 0; v < options.variants; ++v)
        paper.runs.push_back(startRun(bank, expected));
    ScriptedRandom random(values);
    QElapsedTimer timer;
    timer.start();
    const QString why = writePaperPdf(bank, options, random, path);
    paper.milliseconds = timer.elapsed();
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    // The variants are the runs drawn in turn, and nothing else is drawn.
    EXPECT_EQ(random.drawn(), expected.drawn());
    paper.pages = PdfReading::pageTexts(path);
    return paper;
}

// The pages of one paper, known by their foot, which numbers them in order.
QStringList pagesOf(const QStringList &pages, const QString &paper)
{
    QString pattern = QRegularExpression::escape(PaperTexts::pageFoot(paper, 1111, 2222));
    pattern.replace(u"1111"_s, u"([0-9]+)"_s).replace(u"2222"_s, u"([0-9]+)"_s);
    const QRegularExpression foot(pattern + u'$');
    QStringList found;
    std::vector<QRegularExpressionMatch> feet;
    for (const QString &page : pages) {
        QRegularExpressionMatch match = foot.match(page);
        if (match.hasMatch()) {
            found << page;
            feet.push_back(std::move(match));
        }
    }
    for (std::size_t i = 0; i < feet.size(); ++i) {
        EXPECT_EQ(feet[i].captured(1).toInt(), static_cast<int>(i) + 1) << paper.toStdString();
        EXPECT_EQ(feet[i].captured(2).toInt(), static_cast<int>(feet.size())) << paper.toStdString();
    }
    return found;
}

// Finds texts one after another in a paper's pages.
class PageReader
{
public:
    explicit PageReader(QStringList pages)
        : m_pages(std::move(pages))
    {
    }

    // After the last text found, on its page or a later one.
    bool next(const QString &text)
    {
        for (qsizetype page = m_page, from = m_end; page < m_pages.size(); ++page, from = 0) {
            const qsizetype at = m_pages.at(page).indexOf(text, from);
            if (at >= 0) {
                m_page = page;
                m_end = at + text.size();
                return true;
            }
        }
        return false;
    }

    // After the last text found, on its page.
    bool onSamePage(const QString &text)
    {
        const qsizetype at = m_pages.value(m_page).indexOf(text, m_end);
        if (at < 0)
            return false;
        m_end = at + text.size();
        return true;
    }

    qsizetype page() const { return m_page; }
    int count(const QString &text) const
    {
        int found = 0;
        for (const QString &page : m_pages)
            found += static_cast<int>(page.count(text));
        return found;
    }

private:
    QStringList m_pages;
    qsizetype m_page = 0;
    qsizetype m_end = 0;
};

QString words(const QString &text)
{
    return u' ' + text.simplified();
}

// The answers of position p as its run drew them.
QStringList drawnAnswers(const RunState &run, int p)
{
    const int q = run.questionAt(p);
    QStringList answers;
    for (const int answer : run.answerOrders.at(static_cast<std::size_t>(q)))
        answers << run.question(q).answers.at(answer);
    return answers;
}

// Checks that every position of the run stands on the paper in the run's
// order, its number and question, then each answer lettered in the order
// drawn, then the row of boxes, all on the page the question begins on.
void expectEveryPositionWhole(const QStringList &pages, const RunState &run, const std::string &variant)
{
    PageReader paper(pages);
    for (int p = 0; p < run.questionCount(); ++p) {
        const Question &question = run.question(run.questionAt(p));
        const std::string where = variant + ", position " + std::to_string(p + 1);
        ASSERT_TRUE(paper.next(words(PaperTexts::number(p + 1) + u' ' + question.text))) << where;
        const QStringList answers = drawnAnswers(run, p);
        QStringList letters;
        for (int i = 0; i < answers.size(); ++i) {
            EXPECT_TRUE(paper.onSamePage(words(PaperTexts::answerLabel(i) + u' ' + answers.at(i))))
                << where << ", answer " << i + 1 << " not below the question on its page";
            letters << PaperTexts::answerLetter(i);
        }
        EXPECT_TRUE(paper.onSamePage(words(PaperTexts::answerRowLabel() + u' ' + letters.join(u' '))))
            << where << ": no row to mark the answer in on the question's page";
    }
}

// The letter of position p's right answer and the answer, as the key gives
// them.
QString keyRow(const RunState &run, int p)
{
    const QStringList answers = drawnAnswers(run, p);
    const QString &key = run.question(run.questionAt(p)).key;
    for (int i = 0; i < answers.size(); ++i) {
        if (matchesKey(answers.at(i), key))
            return words(
                PaperTexts::number(p + 1) + u' ' + PaperTexts::answerLetter(i) + u' ' + answers.at(i));
    }
    ADD_FAILURE() << "position " << p + 1 << " has no right answer";
    return QString();
}

// Where bank question q stands in each run: the copy asks question 0.
std::vector<std::vector<int>> placesOf(int q, const std::vector<RunState> &runs, int bankQuestions)
{
    std::vector<std::vector<int>> places;
    for (const RunState &run : runs) {
        std::vector<int> positions;
        for (int p = 0; p < run.questionCount(); ++p) {
            if (run.questionAt(p) % bankQuestions == q)
                positions.push_back(p);
        }
        places.push_back(positions);
    }
    return places;
}

std::unique_ptr<QuestionBank> shippedBank()
{
    BankLoad load = loadCompiledBank(QString::fromLatin1(kShippedBankFolder));
    EXPECT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
    return std::move(load.bank);
}

// The shipped test with its figures, in three variants with keys and
// solutions, written once for all the checks.
class ShippedPaper : public ::testing::Test
{
protected:
    static constexpr int kVariants = 3;

    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        s_bank = shippedBank();
        ASSERT_TRUE(s_bank);
        PaperOptions options;
        options.variants = kVariants;
        s_paper
            = std::make_unique<WrittenPaper>(writePaper(*s_bank, options, s_dir->filePath(u"листове.pdf"_s)));
        // How long the paper takes, for the report; not a test, as the
        // time depends on the machine and the build.
        std::cout << "[ paper    ] " << kVariants
                  << " variants of the shipped test with keys and solutions: " << s_paper->milliseconds
                  << " ms, " << s_paper->pages.size() << " pages, " << QFileInfo(s_paper->path).size()
                  << " bytes\n";
    }

    static void TearDownTestSuite()
    {
        s_paper.reset();
        s_bank.reset();
        s_dir.reset();
    }

    static QString variant(int v) { return PaperTexts::variantHeading(v + 1); }
    static const WrittenPaper &paper() { return *s_paper; }
    static const QuestionBank &bank() { return *s_bank; }

private:
    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline std::unique_ptr<QuestionBank> s_bank;
    static inline std::unique_ptr<WrittenPaper> s_paper;
};

TEST_F(ShippedPaper, EachVariantBeginsWithTheTitleAndLinesForNameAndClass)
{
    for (int v = 0; v < kVariants; ++v) {
        const QStringList pages = pagesOf(paper().pages, variant(v));
        ASSERT_FALSE(pages.isEmpty()) << v;
        PageReader first(pages.mid(0, 1));
        EXPECT_TRUE(first.next(words(bank().settings().title))) << v;
        EXPECT_TRUE(first.next(words(variant(v)))) << v;
        EXPECT_TRUE(first.next(words(PaperTexts::nameLabel()))) << v;
        EXPECT_TRUE(first.next(words(PaperTexts::classLabel()))) << v;
        EXPECT_TRUE(first.next(words(PaperTexts::number(1)))) << v;
    }
}

TEST_F(ShippedPaper, EachVariantShowsItsRunQuestionByQuestionWholeOnAPage)
{
    // The variants differ, or this would not tell them apart.
    ASSERT_NE(paper().runs.at(0).questionOrder, paper().runs.at(1).questionOrder);
    ASSERT_NE(paper().runs.at(1).answerOrders, paper().runs.at(2).answerOrders);
    for (int v = 0; v < kVariants; ++v)
        expectEveryPositionWhole(
            pagesOf(paper().pages, variant(v)), paper().runs.at(v), variant(v).toStdString());
}

TEST_F(ShippedPaper, TheKeyOfEachVariantGivesItsRightLettersAndAnswers)
{
    const QStringList pages = pagesOf(paper().pages, PaperTexts::keysHeading());
    ASSERT_FALSE(pages.isEmpty());
    PageReader keys(pages);
    EXPECT_TRUE(keys.next(words(bank().settings().title)));
    for (int v = 0; v < kVariants; ++v) {
        ASSERT_TRUE(keys.next(words(variant(v)))) << v;
        const RunState &run = paper().runs.at(v);
        for (int p = 0; p < run.questionCount(); ++p)
            EXPECT_TRUE(keys.onSamePage(keyRow(run, p)))
                << variant(v).toStdString() << ", position " << p + 1;
    }
}

TEST_F(ShippedPaper, TheSolutionsStandOnceEachInTheBanksOrder)
{
    const QStringList pages = pagesOf(paper().pages, PaperTexts::solutionsHeading());
    ASSERT_FALSE(pages.isEmpty());
    PageReader solutions(pages);
    const int n = static_cast<int>(bank().questions().size());
    for (int q = 0; q < n; ++q) {
        const Question &question = bank().questions().at(static_cast<std::size_t>(q));
        const QString start = words(PaperTexts::number(q + 1) + u' ' + question.text);
        ASSERT_TRUE(solutions.next(start)) << "question " << q + 1;
        EXPECT_EQ(solutions.count(start), 1) << "question " << q + 1;
        EXPECT_TRUE(solutions.onSamePage(words(PaperTexts::placesOnThePapers(placesOf(q, paper().runs, n)))))
            << "question " << q + 1;
        EXPECT_TRUE(solutions.onSamePage(words(PaperTexts::rightAnswer(question.key))))
            << "question " << q + 1;
        ASSERT_FALSE(question.explanation.isEmpty()) << "question " << q + 1;
        for (const QString &line : question.explanation) {
            // An empty line stands as a gap, which the text does not show.
            if (!line.trimmed().isEmpty()) {
                EXPECT_TRUE(solutions.onSamePage(words(line)))
                    << "question " << q + 1 << ": " << line.toStdString();
            }
        }
    }
}

TEST_F(ShippedPaper, IsTextInTheWindowsFaceEmbedded)
{
    // Cyrillic comes back as the characters it was: the title was found
    // above; pdftotext reads it through the embedded face's map.
    EXPECT_TRUE(paper().pages.value(0).contains(bank().settings().title));
    const std::vector<PdfReading::Font> fonts = PdfReading::fonts(paper().path);
    ASSERT_FALSE(fonts.empty());
    for (const PdfReading::Font &font : fonts) {
        EXPECT_TRUE(font.name.endsWith(u"LiberationSerif"_s)) << font.name.toStdString();
        EXPECT_TRUE(font.embedded) << font.name.toStdString();
        EXPECT_TRUE(font.unicode) << font.name.toStdString();
    }
}

TEST_F(ShippedPaper, DrawsEachFigureAtItsSizeOnTheScreenHoldingItOnce)
{
    int positionsWithAFigure = 0;
    for (const RunState &run : paper().runs) {
        for (int p = 0; p < run.questionCount(); ++p)
            positionsWithAFigure += run.question(run.questionAt(p)).hasFigure() ? 1 : 0;
    }
    std::set<QString> figureFiles;
    for (const Question &question : bank().questions()) {
        if (question.hasFigure())
            figureFiles.insert(question.figureFile);
    }
    const std::vector<PdfReading::Image> images = PdfReading::images(paper().path);
    EXPECT_EQ(static_cast<int>(images.size()), positionsWithAFigure);
    std::set<int> objects;
    for (const PdfReading::Image &image : images) {
        EXPECT_EQ(image.xPpi, PaperMetrics::kWindowPixelsPerInch) << "page " << image.page;
        EXPECT_EQ(image.yPpi, PaperMetrics::kWindowPixelsPerInch) << "page " << image.page;
        objects.insert(image.object);
    }
    EXPECT_EQ(objects.size(), figureFiles.size());
}

// The shipped test in large print, one variant.
class LargePrintPaper : public ShippedPaper
{
protected:
    static void SetUpTestSuite()
    {
        ShippedPaper::SetUpTestSuite();
        s_largeDir = std::make_unique<QTemporaryDir>();
        PaperOptions options;
        options.largePrint = true;
        s_large = std::make_unique<WrittenPaper>(
            writePaper(bank(), options, s_largeDir->filePath(u"едър шрифт.pdf"_s)));
    }

    static void TearDownTestSuite()
    {
        s_large.reset();
        s_largeDir.reset();
        ShippedPaper::TearDownTestSuite();
    }

    static const WrittenPaper &large() { return *s_large; }

    // The page (from 1) that the paper of this name begins on.
    static int firstPageOf(const WrittenPaper &written, const QString &name)
    {
        const QStringList pages = pagesOf(written.pages, name);
        return pages.isEmpty() ? 0 : static_cast<int>(written.pages.indexOf(pages.front())) + 1;
    }

private:
    static inline std::unique_ptr<QTemporaryDir> s_largeDir;
    static inline std::unique_ptr<WrittenPaper> s_large;
};

TEST_F(LargePrintPaper, StillShowsEachQuestionWholeOnAPage)
{
    expectEveryPositionWhole(pagesOf(large().pages, variant(0)), large().runs.at(0), "large print");
}

TEST_F(LargePrintPaper, MakesThePupilsTextLargerAndTheTeachersNot)
{
    const double pupil = PdfReading::medianWordHeight(large().path, 1)
        / PdfReading::medianWordHeight(paper().path, firstPageOf(paper(), variant(0)));
    EXPECT_GT(pupil, 1.5);
    EXPECT_LT(pupil, 1.7);
    const QString keys = PaperTexts::keysHeading();
    const double teacher = PdfReading::medianWordHeight(large().path, firstPageOf(large(), keys))
        / PdfReading::medianWordHeight(paper().path, firstPageOf(paper(), keys));
    EXPECT_NEAR(teacher, 1.0, 0.05);
}

TEST_F(LargePrintPaper, DrawsTheFigureBoxNearlyAsWideAsThePage)
{
    const double pageWidth = PaperMetrics::pageLayout().paintRect(QPageLayout::Millimeter).width();
    const std::vector<PdfReading::Image> images = PdfReading::images(large().path);
    ASSERT_FALSE(images.empty());
    for (const PdfReading::Image &image : images) {
        // pdfimages gives whole pixels per inch.
        const double boxWidth = FigureBox::kWidth / image.xPpi * PaperMetrics::kMillimetresPerInch;
        EXPECT_LE(boxWidth, pageWidth * 1.01) << "page " << image.page;
        EXPECT_GT(boxWidth, pageWidth * 0.85) << "page " << image.page;
        EXPECT_EQ(image.xPpi, image.yPpi) << "page " << image.page;
    }
}

// A test of three questions, the first with a figure and a text of the
// most a text may hold, in large print: taller than a page, it is drawn
// smaller on a page of its own, whole. Its worked solution, of a hundred
// lines, likewise.
TEST(OversizedPaper, DrawsAQuestionTallerThanAPageSmallerAndWhole)
{
    BankFile file = Fixture::bank(3);
    BankQuestion &first = file.questions.front();
    QStringList many;
    for (int w = 0; many.join(u' ').size() < BankLimits::kMaxTextLength - 20; ++w)
        many << u"дума%1"_s.arg(w);
    first.text = many.join(u' ');
    first.figureFile = u"figure.jpg"_s;
    QImage figure(FigureBox::kWidth, FigureBox::kHeight, QImage::Format_RGB32);
    figure.fill(Qt::gray);
    first.figureBytes = Fixture::jpeg(figure);
    first.figureText = u"Сив правоъгълник."_s;
    for (int line = 0; line < 100; ++line)
        first.explanation << u"Ред %1 от решението."_s.arg(line + 1);
    const QuestionBank bank(file, QString());
    const QTemporaryDir dir;
    PaperOptions options;
    options.largePrint = true;
    const WrittenPaper paper = writePaper(bank, options, dir.filePath(u"голям.pdf"_s));
    const QStringList pupil = pagesOf(paper.pages, PaperTexts::variantHeading(1));
    expectEveryPositionWhole(pupil, paper.runs.at(0), "large print");
    // Drawn smaller: the first page holds the heading at least, in the
    // size of large print; the question could not stand beside it.
    const RunState &run = paper.runs.at(0);
    const int p = static_cast<int>(
        std::find(run.questionOrder.begin(), run.questionOrder.end(), 0) - run.questionOrder.begin());
    PageReader oversized(pupil);
    ASSERT_TRUE(oversized.next(words(PaperTexts::number(p + 1) + u' ' + first.text)));
    EXPECT_GT(oversized.page(), 0);
    EXPECT_LT(PdfReading::medianWordHeight(paper.path, static_cast<int>(oversized.page()) + 1),
        0.9 * PdfReading::medianWordHeight(paper.path, 1));

    PageReader solutions(pagesOf(paper.pages, PaperTexts::solutionsHeading()));
    ASSERT_TRUE(solutions.next(words(PaperTexts::number(1) + u' ' + first.text)));
    for (const QString &line : first.explanation)
        EXPECT_TRUE(solutions.onSamePage(words(line))) << line.toStdString();
}

struct RefusedPathCase
{
    std::string name;
    // Relative to a fresh folder.
    QString path;
    QString why;
    // A folder made there first, with a file in it.
    bool folderThere = false;
};

void PrintTo(const RefusedPathCase &row, std::ostream *out)
{
    *out << row.name;
}

class PaperPdfRefuses : public ::testing::TestWithParam<RefusedPathCase>
{
};

// Every entry under a folder with its size, so that a file written or
// changed shows.
QStringList entriesUnder(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        entries << u"%1 %2"_s.arg(entry.filePath()).arg(entry.size());
    }
    entries.sort();
    return entries;
}

TEST_P(PaperPdfRefuses, APathWhereNoFileCanBeWrittenAndWritesNothing)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(GetParam().path);
    if (GetParam().folderThere) {
        ASSERT_TRUE(QDir().mkpath(path));
        QFile old(QDir(path).filePath(u"стар.pdf"_s));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("what the teacher had there");
    }
    const QStringList before = entriesUnder(dir.path());
    const std::unique_ptr<QuestionBank> bank = shippedBank();
    ASSERT_TRUE(bank);
    ScriptedRandom random(draws(1, runLength(*bank)));
    const QString why = writePaperPdf(*bank, PaperOptions(), random, path);
    EXPECT_TRUE(why.startsWith(PaperTexts::cannotWritePdf(path, QString()).chopped(1))) << why.toStdString();
    EXPECT_TRUE(why.contains(GetParam().why)) << why.toStdString();
    EXPECT_EQ(entriesUnder(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, PaperPdfRefuses,
    ::testing::Values(
        RefusedPathCase { "AFolderThatIsNotThere", u"няма такава папка/листове.pdf"_s, u"не съществува"_s },
        RefusedPathCase { "AFolder", u"листове.pdf"_s, u"на това място има папка"_s, true }),
    [](const ::testing::TestParamInfo<RefusedPathCase> &info) { return info.param.name; });

} // namespace

} // namespace Velt
