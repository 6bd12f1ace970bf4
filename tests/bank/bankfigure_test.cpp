/*
 * Checks how loadBank judges the figure files that a question bank names, and how jpegIsComplete
 * judges JPEG data. The Figure fixture builds a five-question bank and sets question 2's figure.
 * Each case's layOut lambda then fills the bank folder and a second temporary folder outside it,
 * and loadBank reads the result. Refused cases expect no bank and exactly one fault text. Accepted
 * cases expect a bank with no faults and no warnings. Further tests cover bad names, warnings
 * about unused folder entries, the exact contents of the shipped folder, and every truncation of a
 * JPEG.
 */
#include "bank/bankfigure.h"
#include "bank/bankloader.h"
#include "support/bankfixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// ASSERT_TRUE inside a void helper returns only from writeFile, not from the calling test, so a
// failed open is reported and the test carries on without the file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray shippedFigure()
{
    QFile file(QStringLiteral(":/bank/figure01.jpg"));
    // Yields an empty array when the resource cannot be opened; NoFigureCutShortPassesForComplete
    // asserts non-emptiness, so a missing resource shows up there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Encodes a white image with a diagonal line drawn corner to corner; progressive selects
// progressive-scan writing, which the Progressive and completeness tests use to cover both JPEG
// layouts.
QByteArray jpeg(QSize size, bool progressive = false)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawLine(0, 0, size.width(), size.height());
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

// Produces a valid PNG so the PngUnderAJpegName case can show that the loader checks content
// rather than the file extension.
QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A bank of five questions whose second one names the figure `name`; each
// row lays the folder out around it.
struct FigureCase
{
    const char *name;
    const char *figure;
    // layOut receives the bank folder and a separate folder outside it. fault is the exact
    // expected message, and it is nullptr for accepted cases.
    std::function<void(const QString &folder, const QString &elsewhere)> layOut;
    const char *fault;
};

class Figure : public ::testing::TestWithParam<FigureCase>
{
protected:
    // questions[1] is the second question, which is why every expected message begins "Въпрос №2".
    // loadBank runs while the Folder is still in scope.
    BankLoad load()
    {
        BankFile file = Fixture::bank(5);
        file.questions[1].figureFile = QString::fromUtf8(GetParam().figure);
        file.questions[1].figureText = QStringLiteral("Права линия");
        const Fixture::Folder folder(file);
        GetParam().layOut(folder.path(), m_elsewhere.path());
        return loadBank(folder.path());
    }

private:
    // Held per test instance, so link targets written here still exist when loadBank follows the
    // link.
    QTemporaryDir m_elsewhere;
};

using RefusedFigure = Figure;

TEST_P(RefusedFigure, IsRefusedWithItsOwnMessage)
{
    const BankLoad load = this->load();
    EXPECT_EQ(load.bank, nullptr);
    // ASSERT stops before first() is called on an empty list, and the joined faults show every
    // message when the count is wrong.
    ASSERT_EQ(load.faults.size(), 1) << load.faults.join(u'\n').toStdString();
    EXPECT_EQ(load.faults.first().toStdString(), GetParam().fault);
}

const auto nothing = [](const QString &, const QString &) {};

QString inside(const QString &folder, const char *name)
{
    return QDir(folder).filePath(QString::fromUtf8(name));
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFigure,
    ::testing::Values(FigureCase { "Missing", "f.jpg", nothing, "Въпрос №2: чертежът „f.jpg“ липсва." },
        FigureCase { "BrokenLink", "f.jpg",
            [](const QString &folder, const QString &) {
                // A relative link to a name that never exists, so the link dangles and is reported
                // the same as a missing file.
                QFile::link(QStringLiteral("gone.jpg"), inside(folder, "f.jpg"));
            },
            "Въпрос №2: чертежът „f.jpg“ липсва." },
        FigureCase { "LinkLeadingOutOfTheFolder", "f.jpg",
            [](const QString &folder, const QString &elsewhere) {
                writeFile(inside(elsewhere, "g.jpg"), jpeg({ 20, 10 }));
                // Absolute link to a real, valid JPEG outside the folder; it is refused for where
                // it points, not for its content.
                QFile::link(inside(elsewhere, "g.jpg"), inside(folder, "f.jpg"));
            },
            "Въпрос №2: чертежът „f.jpg“ е връзка към файл извън папката на теста." },
        FigureCase { "RelativeLinkLeadingOut", "f.jpg",
            [](const QString &folder, const QString &elsewhere) {
                writeFile(inside(elsewhere, "g.jpg"), jpeg({ 20, 10 }));
                // Same target reached through a relative path, so the check must resolve the link
                // rather than look for an absolute path.
                QFile::link(
                    QDir(folder).relativeFilePath(inside(elsewhere, "g.jpg")), inside(folder, "f.jpg"));
            },
            "Въпрос №2: чертежът „f.jpg“ е връзка към файл извън папката на теста." },
        FigureCase { "Folder", "f.jpg",
            [](const QString &folder, const QString &) { QDir(folder).mkdir(QStringLiteral("f.jpg")); },
            "Въпрос №2: чертежът „f.jpg“ не е файл." },
        FigureCase { "OverOneMegabyte", "f.jpg",
            [](const QString &folder, const QString &) {
                QByteArray bytes = jpeg({ 20, 10 });
                // Pads with zeros to one byte over kMaxBytes. With a JPEG of N bytes, it appends
                // kMaxBytes + 1 − N bytes, for a total of 1048577, the figure the message quotes.
                bytes.append(FigureLimits::kMaxBytes + 1 - bytes.size(), '\0');
                writeFile(inside(folder, "f.jpg"), bytes);
            },
            "Въпрос №2: чертежът „f.jpg“ е 1048577 байта, а може да е най-много 1048576 байта (1 MB)." },
        FigureCase { "WiderThan2000", "f.jpg",
            [](const QString &folder, const QString &) {
                // Width 2001 with a small height isolates the per-side limit; TallerThan2000 swaps
                // the sides, and TwoThousandSquare shows that 2000 itself passes.
                writeFile(inside(folder, "f.jpg"), jpeg({ 2001, 8 }));
            },
            "Въпрос №2: чертежът „f.jpg“ е 2001 × 8 точки, а може да е най-много 2000 точки на всяка "
            "страна." },
        FigureCase { "TallerThan2000", "f.jpg",
            [](const QString &folder, const QString &) {
                writeFile(inside(folder, "f.jpg"), jpeg({ 8, 2001 }));
            },
            "Въпрос №2: чертежът „f.jpg“ е 8 × 2001 точки, а може да е най-много 2000 точки на всяка "
            "страна." },
        FigureCase { "CutToTwoThousandBytes", "f.jpg",
            [](const QString &folder, const QString &) {
                // Keeps the first 2000 bytes of a real figure, so decoding can start but the data
                // ends early; this gives the "incomplete" message rather than the "cannot decode"
                // one.
                writeFile(inside(folder, "f.jpg"), shippedFigure().left(2000));
            },
            "Въпрос №2: чертежът „f.jpg“ е непълен или повреден: данните свършват преди края на картината." },
        FigureCase { "HeaderOnly", "f.jpg",
            [](const QString &folder, const QString &) {
                // Four bytes that are expected to give the "cannot be decoded as JPEG" message
                // rather than the "not a JPEG" one.
                writeFile(inside(folder, "f.jpg"), QByteArray("\xFF\xD8\xFF\xD9", 4));
            },
            "Въпрос №2: чертежът „f.jpg“ не може да се декодира като JPEG." },
        FigureCase { "PngUnderAJpegName", "f.jpg",
            [](const QString &folder, const QString &) {
                writeFile(inside(folder, "f.jpg"), png({ 20, 10 }));
            },
            "Въпрос №2: чертежът „f.jpg“ не е картина във формат JPEG." }),
    [](const auto &info) { return std::string(info.param.name); });

// Names that CMake, ninja, rcc or another file system would read otherwise
// are refused before anything looks for the file; it is there all the same,
// as the build would have met it.
class RefusedFigureName : public ::testing::TestWithParam<const char *>
{
};

TEST_P(RefusedFigureName, IsRefusedBeforeTheBuildMeetsIt)
{
    // Unlike the Figure cases, this writes the file under the odd name itself. Where open fails,
    // for example "sub/f.jpg" with no sub folder, nothing is written and the same name fault is
    // still expected.
    const QString name = QString::fromUtf8(GetParam());
    BankFile file = Fixture::bank(5);
    file.questions[1].figureFile = name;
    file.questions[1].figureText = QStringLiteral("Права линия");
    const Fixture::Folder folder(file);
    QFile figure(QDir(folder.path()).filePath(name));
    if (figure.open(QIODevice::WriteOnly))
        figure.write(jpeg({ 20, 10 }));
    figure.close();

    const BankLoad load = loadBank(folder.path());
    EXPECT_EQ(load.bank, nullptr);
    ASSERT_EQ(load.faults.size(), 1) << load.faults.join(u'\n').toStdString();
    // The expected text is built with arg, so the offending name appears inside the quotes exactly
    // as given.
    EXPECT_EQ(load.faults.first(),
        QStringLiteral(
            "Въпрос №2: чертежът „%1“ трябва да е име на файл в папката на теста, от латински букви, "
            "цифри, „-“, „_“ и „.“, без „.“ в началото.")
            .arg(name));
}

// Covers shell and build punctuation, a space, non-Latin letters, path separators of both kinds,
// parent-folder escape and a leading dot.
INSTANTIATE_TEST_SUITE_P(Names, RefusedFigureName,
    ::testing::Values("a;b.jpg", "a b.jpg", "a$b.jpg", "a:b.jpg", "a#b.jpg", "a[1].jpg", "чертеж.jpg",
        "../secret.jpg", "sub/f.jpg", "sub\\f.jpg", ".f.jpg"));

using AcceptedFigure = Figure;

TEST_P(AcceptedFigure, LoadsWithoutFaultOrWarning)
{
    const BankLoad load = this->load();
    EXPECT_NE(load.bank, nullptr);
    EXPECT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
    EXPECT_TRUE(load.warnings.isEmpty()) << load.warnings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Limits, AcceptedFigure,
    ::testing::Values(FigureCase { "Shipped", "figure-1_a.JPG",
                          [](const QString &folder, const QString &) {
                              // An uppercase extension with a hyphen, an underscore and a digit
                              // must pass the name rule.
                              writeFile(inside(folder, "figure-1_a.JPG"), shippedFigure());
                          },
                          nullptr },
        FigureCase { "Progressive", "f.jpg",
            [](const QString &folder, const QString &) {
                writeFile(inside(folder, "f.jpg"), jpeg({ 200, 120 }, true));
            },
            nullptr },
        FigureCase { "TwoThousandSquare", "f.jpg",
            [](const QString &folder, const QString &) {
                writeFile(inside(folder, "f.jpg"), jpeg({ 2000, 2000 }));
            },
            nullptr },
        FigureCase { "ExactlyOneMegabyteWithBytesAfterTheEnd", "f.jpg",
            [](const QString &folder, const QString &) {
                QByteArray bytes = jpeg({ 20, 10 });
                // The total is exactly kMaxBytes, and the zeros follow the end of the image, so
                // trailing bytes after a complete JPEG are neither a fault nor a warning.
                bytes.append(FigureLimits::kMaxBytes - bytes.size(), '\0');
                writeFile(inside(folder, "f.jpg"), bytes);
            },
            nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// The link stays inside the folder, so what it points to may be compiled in
// under the figure's name.
TEST(AcceptedFigure, LinkInsideTheFolder)
{
    // Both f.jpg and g.jpg are named by questions, so neither the link nor its target is reported
    // as unused.
    BankFile file = Fixture::bank(4);
    file.questions[1].figureFile = QStringLiteral("f.jpg");
    file.questions[2].figureFile = QStringLiteral("g.jpg");
    file.questions[1].figureText = QStringLiteral("Права линия");
    file.questions[2].figureText = QStringLiteral("Права линия");
    const Fixture::Folder folder(file);
    writeFile(inside(folder.path(), "g.jpg"), jpeg({ 20, 10 }));
    ASSERT_TRUE(QFile::link(QStringLiteral("g.jpg"), inside(folder.path(), "f.jpg")));
    const BankLoad load = loadBank(folder.path());
    EXPECT_NE(load.bank, nullptr);
    EXPECT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
    EXPECT_TRUE(load.warnings.isEmpty()) << load.warnings.join(u'\n').toStdString();
}

TEST(BankWarning, UnusedFilesAreNamedAndLeftOut)
{
    BankFile file = Fixture::bank(4);
    file.questions[0].figureFile = QStringLiteral("used.jpg");
    file.questions[0].figureText = QStringLiteral("Права линия");
    const Fixture::Folder folder(file);
    const QDir dir(folder.path());
    writeFile(dir.filePath(QStringLiteral("used.jpg")), jpeg({ 20, 10 }));
    writeFile(dir.filePath(QStringLiteral("notes.txt")), "бележки");
    // A badly formed name that no question uses draws only the unused warning, not the name fault.
    writeFile(dir.filePath(QStringLiteral("a;b.jpg")), jpeg({ 20, 10 }));
    writeFile(dir.filePath(QStringLiteral(".hidden")), "x");
    dir.mkdir(QStringLiteral("drafts"));
    // A dangling link still counts as a folder entry and is warned about.
    QFile::link(QStringLiteral("gone.jpg"), dir.filePath(QStringLiteral("old.jpg")));

    const BankLoad load = loadBank(folder.path());
    EXPECT_NE(load.bank, nullptr) << load.faults.join(u'\n').toStdString();
    const QString tail
        = QStringLiteral("“ в папката на теста не е чертеж на никой въпрос и няма да влезе в програмата.");
    QStringList expected;
    // The warnings are compared as one joined string, so they must come in this sorted order.
    // used.jpg is absent because question 1 names it.
    for (const char *name : { ".hidden", "a;b.jpg", "drafts", "notes.txt", "old.jpg" })
        expected << QStringLiteral("„") + QString::fromUtf8(name) + tail;
    EXPECT_EQ(load.warnings.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// What the program carries is exactly bank.json and the figures it names,
// and it loads without a word.
TEST(ShippedBankFolder, CarriesOnlyWhatItUsesAndLoadsWithoutAWord)
{
    const BankLoad load = loadBank(QString::fromLatin1(kShippedBankFolder));
    EXPECT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
    EXPECT_TRUE(load.warnings.isEmpty()) << load.warnings.join(u'\n').toStdString();

    QStringList expected = { QStringLiteral("bank.json") };
    // Zero-padded to two digits, so q = 1 gives "figure01.jpg" and q = 18 gives "figure18.jpg".
    // "bank.json" sorts before all of them in the name-ordered list.
    for (int q = 1; q <= 18; ++q)
        expected << QStringLiteral("figure%1.jpg").arg(q, 2, 10, QLatin1Char('0'));
    const QStringList carried
        = QDir(QString::fromLatin1(kShippedBankFolder)).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(carried.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

TEST(JpegCompleteness, NoFigureCutShortPassesForComplete)
{
    const QByteArray jpegs[] = { shippedFigure(), jpeg({ 200, 120 }), jpeg({ 200, 120 }, true) };
    for (const QByteArray &whole : jpegs) {
        ASSERT_FALSE(whole.isEmpty());
        EXPECT_TRUE(jpegIsComplete(whole));
        // Every proper prefix, from the empty one up to one byte short, must be judged incomplete.
        // Only the full data passes.
        for (qsizetype length = 0; length < whole.size(); ++length)
            ASSERT_FALSE(jpegIsComplete(whole.left(length))) << "cut to " << length << " of " << whole.size();
    }
}

TEST(JpegCompleteness, BytesBetweenSegmentsAreRefused)
{
    QByteArray broken = jpeg({ 20, 10 });
    // Inserting at offset 2 places four stray bytes right after the first two bytes of an
    // otherwise valid image.
    broken.insert(2, "junk");
    EXPECT_FALSE(jpegIsComplete(broken));
}

} // namespace
