// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankloader.h"
#include "bank/figure/bankfigure.h"
#include "bank/figure/figurebox.h"
#include "support/bankfixture.h"
#include "support/jpegfixture.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using JpegFixture::jpeg;
using JpegFixture::shippedFigure;

// As putFile in the writer tests: a failed ASSERT ends only this helper, and the path is printed
// when the file cannot be opened.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Encodes a white image as PNG in memory, for a file whose name says JPEG but whose bytes are not.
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
    // Receives the bank folder and a second temporary folder outside it, for links that lead out.
    std::function<void(const QString &folder, const QString &elsewhere)> layOut;
    // The whole expected fault text; left empty for cases that must load.
    std::string fault;
};

class Figure : public ::testing::TestWithParam<FigureCase>
{
protected:
    // Builds a five-question bank whose second question (index 1, №2 in messages) names the case's
    // figure, writes it with Fixture::Folder, lets the case lay files out around it, then loads
    // the folder.
    BankLoad load()
    {
        BankFile file = Fixture::bank(5);
        file.questions[1].figureFile = QString::fromUtf8(GetParam().figure);
        file.questions[1].figureText = u"Права линия"_s;
        const Fixture::Folder folder(file);
        GetParam().layOut(folder.path(), m_elsewhere.path());
        return loadBank(folder.path());
    }

private:
    // A member, so files placed outside the bank folder last for the whole test.
    QTemporaryDir m_elsewhere;
};

using RefusedFigure = Figure;

// A refused figure stops the whole bank: no bank comes back, and this fault is the only one.
TEST_P(RefusedFigure, IsRefusedWithItsOwnMessage)
{
    const BankLoad load = this->load();
    EXPECT_EQ(load.bank, nullptr);
    ASSERT_EQ(load.faults.size(), 1) << load.faults.join(u'\n').toStdString();
    EXPECT_EQ(load.faults.first().toStdString(), GetParam().fault);
}

// Lays out nothing, so the named figure is simply absent.
const auto nothing = [](const QString &, const QString &) {};

// What the check says of a figure that the decoder reads only with `words`.
std::string damaged(const char *words)
{
    // The decoder's own words are quoted inside fixed text, so the damaged cases differ only in
    // them.
    return std::string("Въпрос №2: чертежът „f.jpg“ е повреден: при разчитането му декодерът съобщава „")
        + words
        + "“ и ученикът би видял изкривена или сива картина; запазете го отново от програмата, в която е "
          "начертан.";
}

QString inside(const QString &folder, const char *name)
{
    return QDir(folder).filePath(QString::fromUtf8(name));
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFigure,
    ::testing::Values(FigureCase { "Missing", "f.jpg", nothing, "Въпрос №2: чертежът „f.jpg“ липсва." },
        FigureCase { "BrokenLink", "f.jpg",
            [](const QString &folder, const QString &) {
                // A link to a file that does not exist gets the same message as a figure with no
                // file at all.
                QFile::link(u"gone.jpg"_s, inside(folder, "f.jpg"));
            },
            "Въпрос №2: чертежът „f.jpg“ липсва." },
        FigureCase { "LinkLeadingOutOfTheFolder", "f.jpg",
            [](const QString &folder, const QString &elsewhere) {
                writeFile(inside(elsewhere, "g.jpg"), jpeg({ 20, 10 }));
                // An absolute link and, below, a relative one that climbs out are both refused,
                // although each points to a valid JPEG.
                QFile::link(inside(elsewhere, "g.jpg"), inside(folder, "f.jpg"));
            },
            "Въпрос №2: чертежът „f.jpg“ е връзка към файл извън папката на теста." },
        FigureCase { "RelativeLinkLeadingOut", "f.jpg",
            [](const QString &folder, const QString &elsewhere) {
                writeFile(inside(elsewhere, "g.jpg"), jpeg({ 20, 10 }));
                QFile::link(
                    QDir(folder).relativeFilePath(inside(elsewhere, "g.jpg")), inside(folder, "f.jpg"));
            },
            "Въпрос №2: чертежът „f.jpg“ е връзка към файл извън папката на теста." },
        FigureCase { "Folder", "f.jpg",
            [](const QString &folder, const QString &) { QDir(folder).mkdir(u"f.jpg"_s); },
            "Въпрос №2: чертежът „f.jpg“ не е файл." },
        FigureCase { "OverOneMegabyte", "f.jpg",
            [](const QString &folder, const QString &) {
                QByteArray bytes = jpeg({ 20, 10 });
                // Pads a valid JPEG with zeros to kMaxBytes + 1 bytes; the message gives 1048577
                // against 1048576, so kMaxBytes itself is allowed.
                bytes.append(FigureLimits::kMaxBytes + 1 - bytes.size(), '\0');
                writeFile(inside(folder, "f.jpg"), bytes);
            },
            "Въпрос №2: чертежът „f.jpg“ е 1048577 байта, а може да е най-много 1048576 байта (1 MB)." },
        FigureCase { "WiderThan2000", "f.jpg",
            [](const QString &folder, const QString &) {
                // One side of 2001 points is enough to be refused; the next case shows the same
                // for height.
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
        FigureCase { "DrawsPastTheRightOfTheBox", "f.jpg",
            [](const QString &folder, const QString &) {
                // One column wider than the box; the message shows kWidth + 1 as 226 and the box
                // as 225 × 137.
                writeFile(inside(folder, "f.jpg"), jpeg({ FigureBox::kWidth + 1, FigureBox::kHeight }));
            },
            "Въпрос №2: чертежът „f.jpg“ е 226 × 137 точки и рисува и извън полето за чертежа, което показва "
            "само горните леви 225 × 137 точки от него; смалете или изрежете картината, така че рисунката да "
            "се побере в 225 × 137 точки." },
        FigureCase { "DrawsBelowTheBox", "f.jpg",
            [](const QString &folder, const QString &) {
                // The image is 400 × 250 but drawn only within 20 × 250, so the drawing runs below
                // the 137-point box; TwoThousandSquareBlankBeyondTheBox passes because only blank
                // area lies outside.
                writeFile(inside(folder, "f.jpg"), JpegFixture::drawnWithin({ 400, 250 }, { 20, 250 }));
            },
            "Въпрос №2: чертежът „f.jpg“ е 400 × 250 точки и рисува и извън полето за чертежа, което показва "
            "само горните леви 225 × 137 точки от него; смалете или изрежете картината, така че рисунката да "
            "се побере в 225 × 137 точки." },
        FigureCase { "CutToTwoThousandBytes", "f.jpg",
            [](const QString &folder, const QString &) {
                // The shipped figure cut after 2000 bytes, so its data ends before the picture
                // does.
                writeFile(inside(folder, "f.jpg"), shippedFigure().left(2000));
            },
            "Въпрос №2: чертежът „f.jpg“ е непълен или повреден: данните свършват преди края на картината." },
        FigureCase { "HeaderOnly", "f.jpg",
            [](const QString &folder, const QString &) {
                // Four bytes that hold no picture the decoder can read.
                writeFile(inside(folder, "f.jpg"), QByteArray("\xFF\xD8\xFF\xD9", 4));
            },
            "Въпрос №2: чертежът „f.jpg“ не може да се декодира като JPEG." },
        FigureCase { "PngUnderAJpegName", "f.jpg",
            [](const QString &folder, const QString &) {
                // The content, not the file name, decides the format.
                writeFile(inside(folder, "f.jpg"), png({ 20, 10 }));
            },
            "Въпрос №2: чертежът „f.jpg“ не е картина във формат JPEG." },
        FigureCase { "OneScanOverTheLimit", "f.jpg",
            [](const QString &folder, const QString &) {
                // withRepeatedScans adds its repeats to kProgressiveScans, so this gives kMaxScans
                // + 1 scans; the message's 41 against 40 shows kMaxScans is 40.
                writeFile(inside(folder, "f.jpg"),
                    JpegFixture::withRepeatedScans(
                        { 20, 10 }, FigureLimits::kMaxScans + 1 - JpegFixture::kProgressiveScans));
            },
            "Въпрос №2: чертежът „f.jpg“ е записан на 41 части (scans), а може да има най-много 40: всяка "
            "част се разчита през цялата картина, а това забавя проверката при всяко строене; "
            "запазете го отново като обикновен (непрогресивен) JPEG." },
        FigureCase { "ScrambledPictureData", "f.jpg",
            [](const QString &folder, const QString &) {
                // Corrupted picture data that still decodes, but with a decoder warning, and that
                // warning is what the fault quotes.
                writeFile(inside(folder, "f.jpg"), JpegFixture::scrambled(jpeg({ 200, 120 }), 200));
            },
            damaged("Corrupt JPEG data: premature end of data segment") },
        FigureCase { "SizeFieldPatchedLarger", "f.jpg",
            [](const QString &folder, const QString &) {
                // A size field larger than the data leaves the decoder short, while a smaller one,
                // below, leaves bytes over; both are refused through the decoder's warning.
                writeFile(inside(folder, "f.jpg"), JpegFixture::withSizeField(jpeg({ 20, 10 }), { 40, 40 }));
            },
            damaged("Corrupt JPEG data: premature end of data segment") },
        FigureCase { "SizeFieldPatchedSmaller", "f.jpg",
            [](const QString &folder, const QString &) {
                writeFile(
                    inside(folder, "f.jpg"), JpegFixture::withSizeField(jpeg({ 200, 120 }), { 100, 60 }));
            },
            damaged("Corrupt JPEG data: 1147 extraneous bytes before marker 0xd9") },
        FigureCase { "TurnedByItsExifData", "f.jpg",
            [](const QString &folder, const QString &) {
                // EXIF orientation 6 is refused, while 1 in UprightByItsExifData loads.
                writeFile(inside(folder, "f.jpg"), JpegFixture::withExifOrientation(jpeg({ 20, 10 }), 6));
            },
            "Въпрос №2: чертежът „f.jpg“ е записан завъртян или огледално обърнат (така казват данните EXIF "
            "в него, както при снимка от телефон); отворете го в програма за картини, завъртете го и го "
            "запазете отново, така че картината да стои изправена." }),
    [](const auto &info) { return std::string(info.param.name); });

// Names that CMake, ninja, rcc or another file system would read otherwise
// are refused before anything looks for the file; it is there all the same,
// as the build would have met it.
class RefusedFigureName : public ::testing::TestWithParam<const char *>
{
};

// The figure is written only where the file system accepts the name, so names it rejects still
// reach the check; either way the single fault must be the name fault.
TEST_P(RefusedFigureName, IsRefusedBeforeTheBuildMeetsIt)
{
    const QString name = QString::fromUtf8(GetParam());
    BankFile file = Fixture::bank(5);
    file.questions[1].figureFile = name;
    file.questions[1].figureText = u"Права линия"_s;
    const Fixture::Folder folder(file);
    QFile figure(QDir(folder.path()).filePath(name));
    if (figure.open(QIODevice::WriteOnly))
        figure.write(jpeg({ 20, 10 }));
    figure.close();

    const BankLoad load = loadBank(folder.path());
    EXPECT_EQ(load.bank, nullptr);
    ASSERT_EQ(load.faults.size(), 1) << load.faults.join(u'\n').toStdString();
    EXPECT_EQ(load.faults.first(),
        u"Въпрос №2: чертежът „%1“ трябва да е име на файл в папката на теста, от латински букви, "
        "цифри, „-“, „_“ и „.“, без „.“ в началото."_s.arg(name));
}

// Covers characters that shells or build tools read specially, a space, non-Latin letters, path
// steps with either slash, and a leading dot.
INSTANTIATE_TEST_SUITE_P(Names, RefusedFigureName,
    ::testing::Values("a;b.jpg", "a b.jpg", "a$b.jpg", "a:b.jpg", "a#b.jpg", "a[1].jpg", "чертеж.jpg",
        "../secret.jpg", "sub/f.jpg", "sub\\f.jpg", ".f.jpg"));

using AcceptedFigure = Figure;

// An accepted figure gives a bank with neither faults nor warnings.
TEST_P(AcceptedFigure, LoadsWithoutFaultOrWarning)
{
    const BankLoad load = this->load();
    EXPECT_NE(load.bank, nullptr);
    EXPECT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
    EXPECT_TRUE(load.warnings.isEmpty()) << load.warnings.join(u'\n').toStdString();
}

// The shipped figure's name shows that an upper-case extension, digits, '-' and '_' all pass the
// name check.
INSTANTIATE_TEST_SUITE_P(Limits, AcceptedFigure,
    ::testing::Values(FigureCase { "Shipped", "figure-1_a.JPG",
                          [](const QString &folder, const QString &) {
                              writeFile(inside(folder, "figure-1_a.JPG"), shippedFigure());
                          },
                          {} },
        FigureCase { "Progressive", "f.jpg",
            [](const QString &folder, const QString &) {
                writeFile(inside(folder, "f.jpg"), jpeg({ 200, 120 }, true));
            },
            {} },
        FigureCase { "TwoThousandSquareBlankBeyondTheBox", "f.jpg",
            [](const QString &folder, const QString &) {
                // 2000 × 2000 is at the size limit and passes, as long as everything outside the
                // box is blank.
                writeFile(inside(folder, "f.jpg"), JpegFixture::drawnWithin({ 2000, 2000 }, { 200, 120 }));
            },
            {} },
        FigureCase { "DrawnToTheEdgesOfTheBox", "f.jpg",
            [](const QString &folder, const QString &) {
                writeFile(inside(folder, "f.jpg"), jpeg({ FigureBox::kWidth, FigureBox::kHeight }));
            },
            {} },
        FigureCase { "ExactlyOneMegabyteWithBytesAfterTheEnd", "f.jpg",
            [](const QString &folder, const QString &) {
                // Exactly kMaxBytes, with zeros after the picture's end, still loads: the limit
                // counts the file's bytes, and trailing bytes are tolerated.
                QByteArray bytes = jpeg({ 20, 10 });
                bytes.append(FigureLimits::kMaxBytes - bytes.size(), '\0');
                writeFile(inside(folder, "f.jpg"), bytes);
            },
            {} },
        FigureCase { "AtTheScanLimit", "f.jpg",
            [](const QString &folder, const QString &) {
                // Exactly kMaxScans scans, one fewer than OneScanOverTheLimit, loads.
                writeFile(inside(folder, "f.jpg"),
                    JpegFixture::withRepeatedScans(
                        { 20, 10 }, FigureLimits::kMaxScans - JpegFixture::kProgressiveScans));
            },
            {} },
        FigureCase { "UprightByItsExifData", "f.jpg",
            [](const QString &folder, const QString &) {
                writeFile(inside(folder, "f.jpg"), JpegFixture::withExifOrientation(jpeg({ 20, 10 }), 1));
            },
            {} }),
    [](const auto &info) { return std::string(info.param.name); });

// The link stays inside the folder, so what it points to may be compiled in
// under the figure's name.
TEST(AcceptedFigure, LinkInsideTheFolder)
{
    BankFile file = Fixture::bank(4);
    file.questions[1].figureFile = u"f.jpg"_s;
    file.questions[2].figureFile = u"g.jpg"_s;
    file.questions[1].figureText = u"Права линия"_s;
    file.questions[2].figureText = u"Права линия"_s;
    const Fixture::Folder folder(file);
    writeFile(inside(folder.path(), "g.jpg"), jpeg({ 20, 10 }));
    // A relative link from f.jpg to g.jpg in the same folder is accepted, and both questions then
    // use their figures.
    ASSERT_TRUE(QFile::link(u"g.jpg"_s, inside(folder.path(), "f.jpg")));
    const BankLoad load = loadBank(folder.path());
    EXPECT_NE(load.bank, nullptr);
    EXPECT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
    EXPECT_TRUE(load.warnings.isEmpty()) << load.warnings.join(u'\n').toStdString();
}

TEST(BankWarning, UnusedFilesAreNamedAndLeftOut)
{
    BankFile file = Fixture::bank(4);
    file.questions[0].figureFile = u"used.jpg"_s;
    file.questions[0].figureText = u"Права линия"_s;
    const Fixture::Folder folder(file);
    const QDir dir(folder.path());
    writeFile(dir.filePath(u"used.jpg"_s), jpeg({ 20, 10 }));
    writeFile(dir.filePath(u"notes.txt"_s), "бележки");
    writeFile(dir.filePath(u"a;b.jpg"_s), jpeg({ 20, 10 }));
    writeFile(dir.filePath(u".hidden"_s), "x");
    dir.mkdir(u"drafts"_s);
    // A broken link no question names is only warned about, like any other unused entry.
    QFile::link(u"gone.jpg"_s, dir.filePath(u"old.jpg"_s));

    // The bank still loads; each unused entry, whether file, folder, hidden file or link, gets one
    // warning in name order, while used.jpg and what Fixture::Folder writes get none.
    const BankLoad load = loadBank(folder.path());
    EXPECT_NE(load.bank, nullptr) << load.faults.join(u'\n').toStdString();
    const QString tail = u"“ в папката на теста не е чертеж на никой въпрос и няма да влезе в програмата."_s;
    QStringList expected;
    // In name order '.' sorts before letters, so .hidden comes first.
    for (const char *name : { ".hidden", "a;b.jpg", "drafts", "notes.txt", "old.jpg" })
        expected << u"„"_s + QString::fromUtf8(name) + tail;
    EXPECT_EQ(load.warnings.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// The shipped folder passes the build's check without a word, and the
// program carries exactly bank.json and the figures it names, each figure as
// the very picture the check decoded, cut to the figure box.
TEST(ShippedBankFolder, CarriesOnlyWhatItUsesAndLoadsWithoutAWord)
{
    // Fixture::shippedFolder() is the folder checked here, while kShippedBankFolder below is the
    // folder the program carries.
    const BankLoad load = loadBank(Fixture::shippedFolder());
    EXPECT_TRUE(load.faults.isEmpty()) << load.faults.join(u'\n').toStdString();
    EXPECT_TRUE(load.warnings.isEmpty()) << load.warnings.join(u'\n').toStdString();

    QStringList expected = { u"bank.json"_s };
    // Two digits with a leading zero: q = 7 gives figure07.jpg, so the names sort in question
    // order.
    for (int q = 1; q <= 18; ++q)
        expected << u"figure%1.jpg"_s.arg(q, 2, 10, QLatin1Char('0'));
    const QStringList carried
        = QDir(QString::fromLatin1(kShippedBankFolder)).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(carried.join(u' ').toStdString(), expected.join(u' ').toStdString());

    // The compiled form of the carried folder must hold the same pictures the check decoded.
    const BankLoad compiled = loadCompiledBank(QString::fromLatin1(kShippedBankFolder));
    ASSERT_TRUE(load.bank && compiled.bank);
    for (std::size_t q = 0; q < load.bank->questions().size(); ++q) {
        const QImage checked = decodeFigure(load.bank->questions().at(q).figureBytes);
        const Question &carried = compiled.bank->questions().at(q);
        // Each carried figure must equal the checked picture cut to the box's overlap with its own
        // size: a 400 × 250 image gives its top-left 225 × 137, a smaller one stays whole; the
        // pixel format must match too.
        const QImage carriedFigure
            = decodeFigure(compiledFigure(compiled.bank->folder(), carried.figureFile));
        const QRect box(0, 0, FigureBox::kWidth, FigureBox::kHeight);
        EXPECT_EQ(carriedFigure, checked.copy(box.intersected(checked.rect()))) << "question " << q;
        EXPECT_EQ(carriedFigure.format(), checked.format()) << "question " << q;
    }
}

// A megabyte of scans that each make the decoder go over the whole picture:
// decoding it would take a quarter of a minute, at the check and at every
// start of the program. It is refused from its structure alone.
TEST(FigureScans, VeryManyAreRefusedWithoutDecodingThem)
{
    // 75000 repeats plus kProgressiveScans scans, far beyond kMaxScans.
    constexpr int kRepeats = 75000;
    constexpr qint64 kBoundMs = 1000;
    BankFile file = Fixture::bank(5);
    file.questions[1].figureFile = u"f.jpg"_s;
    file.questions[1].figureText = u"Права линия"_s;
    const Fixture::Folder folder(file);
    // A 1448 × 1448 picture whose scans still fit in kMaxBytes, so only the scan count can refuse
    // it.
    const QByteArray figure = JpegFixture::withRepeatedScans({ 1448, 1448 }, kRepeats);
    ASSERT_LE(figure.size(), FigureLimits::kMaxBytes);
    writeFile(inside(folder.path(), "f.jpg"), figure);

    QElapsedTimer timer;
    timer.start();
    const BankLoad load = loadBank(folder.path());
    const qint64 elapsed = timer.elapsed();

    EXPECT_EQ(load.bank, nullptr);
    ASSERT_EQ(load.faults.size(), 1) << load.faults.join(u'\n').toStdString();
    EXPECT_TRUE(load.faults.first().contains(
        u"е записан на %1 части"_s.arg(kRepeats + JpegFixture::kProgressiveScans)))
        << load.faults.first().toStdString();
    // Finishing in under a second shows that the count came from the file's structure and not from
    // decoding it.
    EXPECT_LT(elapsed, kBoundMs);
}

} // namespace

} // namespace Velt
