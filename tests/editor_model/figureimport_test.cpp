// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/figure/bankfigure.h"
#include "editor_model/editorfigure.h"
#include "support/editorfixture.h"
#include "support/filecontent.h"
#include "support/jpegfixture.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A white picture crossed by a black diagonal, or a clear one with a black
// square in its middle.
QImage drawing(QSize size, bool clear = false)
{
    // ARGB32 keeps an alpha channel, so the transparent fill survives for the clear variant and
    // the PNG encoder writes real transparency.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(clear ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    if (clear)
        painter.fillRect(
            QRect(QPoint(), size / 2).translated(size.width() / 4, size.height() / 4), Qt::black);
    else
        painter.drawLine(0, 0, size.width() - 1, size.height() - 1);
    // Ends painting before the image is returned, so every stroke is in the copy that leaves the
    // function.
    painter.end();
    return image;
}

// Encodes into memory through a QBuffer, so tests can build file contents without touching disk
// until PictureFile writes them.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray png(QSize size)
{
    return encoded(drawing(size), "PNG");
}

// The reader is tied to the "jpeg" format, so PNG bytes give a null image and a size check on the
// result also proves the stored bytes are JPEG.
QImage decodedJpeg(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer, "jpeg").read();
}

// A picture file of its own, in a folder of its own.
class PictureFile
{
public:
    // m_dir is declared before m_path and so is built first; the initializer relies on that order
    // to take the folder's path. The folder and file go away when the object is destroyed.
    PictureFile(const QString &name, const QByteArray &bytes)
        : m_path(QDir(m_dir.path()).filePath(name))
    {
        EditorFixture::writeFile(m_path, bytes);
    }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// One row of the scaling table: the bytes are made by a callable when the test runs, and the two
// sizes are the picture's own (after any turning) and the size it must end up with inside the 225
// × 137 box.
struct ScaleCase
{
    const char *name;
    std::function<QByteArray()> picture;
    const char *fileName;
    QSize original;
    QSize fitted;
};

class FigureScaling : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(FigureScaling, FitsTheFigureBoxKeepingItsShape)
{
    // The picture is generated here, once per test, rather than when the table is built.
    const PictureFile file(QString::fromUtf8(GetParam().fileName), GetParam().picture());
    const FigureImport import = importFigureFile(file.path());
    ASSERT_TRUE(import.taken()) << import.fault.toStdString();
    EXPECT_EQ(import.originalSize, GetParam().original);
    EXPECT_EQ(import.size, GetParam().fitted);
    // scaled() is expected to be true exactly when the fitted size differs from the original.
    EXPECT_EQ(import.scaled(), GetParam().original != GetParam().fitted);
    // What the figure is saved as is what the build takes, at that size.
    EXPECT_EQ(figureDataFault(import.bytes).toStdString(), "");
    // Whatever the source format, the stored bytes must decode as JPEG at the fitted size.
    EXPECT_EQ(decodedJpeg(import.bytes).size(), GetParam().fitted);
}

// Fitting keeps the shape and drops fractions: 900 × 300 scales by 225/900 to 225 × 75; 200 × 600
// by 137/600 to 45.67, kept as 45; 300 × 137 gives 102.75, kept as 102; 4000 × 3000 is bound by
// height, 4000 × 137/3000 = 182.67, kept as 182. A one-point-high line keeps height 1 rather than
// falling to 0. EXIF orientation 6 makes the 120 × 80 JPEG an 80 × 120 picture, which fits
// unscaled.
INSTANTIATE_TEST_SUITE_P(Sizes, FigureScaling,
    ::testing::Values(ScaleCase { "SmallerThanTheBox", [] { return png(QSize(100, 60)); }, "small.png",
                          QSize(100, 60), QSize(100, 60) },
        ScaleCase { "ExactlyTheBox", [] { return png(QSize(225, 137)); }, "box.png", QSize(225, 137),
            QSize(225, 137) },
        ScaleCase {
            "Wider", [] { return png(QSize(900, 300)); }, "wide.png", QSize(900, 300), QSize(225, 75) },
        ScaleCase {
            "Taller", [] { return png(QSize(200, 600)); }, "tall.png", QSize(200, 600), QSize(45, 137) },
        ScaleCase { "WiderJpeg", [] { return JpegFixture::jpeg(QSize(300, 137)); }, "wide.jpg",
            QSize(300, 137), QSize(225, 102) },
        ScaleCase {
            "OnePointHigh", [] { return png(QSize(3000, 1)); }, "line.png", QSize(3000, 1), QSize(225, 1) },
        ScaleCase { "HugePng", [] { return png(QSize(4000, 3000)); }, "huge.png", QSize(4000, 3000),
            QSize(182, 137) },
        // Stored turned, as a phone stores a photo taken upright.
        ScaleCase { "TurnedByItsExifData",
            [] { return JpegFixture::withExifOrientation(JpegFixture::jpeg(QSize(120, 80)), 6); },
            "photo.jpg", QSize(80, 120), QSize(80, 120) }),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char *name;
    std::function<QByteArray()> content;
    const char *fileName;
    const char *fault;
};

class FigureRefused : public ::testing::TestWithParam<RefusedCase>
{
};

// Every refusal must leave no bytes behind, and report() must give back the fault itself.
TEST_P(FigureRefused, SaysWhy)
{
    const PictureFile file(QString::fromUtf8(GetParam().fileName), GetParam().content());
    const FigureImport import = importFigureFile(file.path());
    EXPECT_FALSE(import.taken());
    EXPECT_EQ(import.fault.toStdString(), GetParam().fault);
    EXPECT_EQ(import.report(), import.fault);
    EXPECT_TRUE(import.bytes.isEmpty());
}

// PngOfNoise keeps the first 33 bytes, which is the PNG signature (8) and the whole IHDR chunk
// (25), so the size reads fine and only the image data is noise. BMP decodes in Qt but is refused
// for its format. JpegOfTooManyPoints claims 30000 × 20000 in its size field over a 40 × 30
// picture, so the refusal must come from the stated size.
INSTANTIATE_TEST_SUITE_P(Files, FigureRefused,
    ::testing::Values(RefusedCase { "Text", [] { return QByteArray("ъгъл ABC"); }, "ъгъл.txt",
                          "Файлът „ъгъл.txt“ не е картина във формат JPEG или PNG." },
        RefusedCase { "Bitmap", [] { return encoded(drawing(QSize(40, 30)), "BMP"); }, "drawing.bmp",
            "Файлът „drawing.bmp“ не е картина във формат JPEG или PNG." },
        RefusedCase { "CutPng", [] { return png(QSize(300, 200)).left(100); }, "cut.png",
            "Картината „cut.png“ е повредена и не може да се разчете." },
        RefusedCase { "PngOfNoise",
            []() -> QByteArray { return png(QSize(300, 200)).left(33) + QByteArray(2000, '\x5A'); },
            "noise.png", "Картината „noise.png“ е повредена и не може да се разчете." },
        RefusedCase { "JpegOfTooManyPoints",
            [] { return JpegFixture::withSizeField(JpegFixture::jpeg(QSize(40, 30)), QSize(30000, 20000)); },
            "scan.jpg",
            "Картината „scan.jpg“ е 30000 × 20000 точки, а може да е най-много 40 милиона точки; смалете я в "
            "програма за картини и я вмъкнете отново." },
        RefusedCase { "JpegOfTooManyScans",
            [] {
                // The repeat count is chosen so that, together with the progressive JPEG's own
                // scans, the file holds one scan over FigureLimits::kMaxScans; the expected text
                // names 41 against 40.
                return JpegFixture::withRepeatedScans(
                    QSize(20, 10), FigureLimits::kMaxScans + 1 - JpegFixture::kProgressiveScans);
            },
            "scans.jpg",
            "Файлът „scans.jpg“ е записан на 41 части (scans), а може да има най-много 40: всяка част се "
            "разчита през цялата картина, а това забавя проверката при всяко строене; запазете го отново "
            "като обикновен (непрогресивен) JPEG." },
        RefusedCase { "Empty", [] { return QByteArray(); }, "empty.png",
            "Файлът „empty.png“ не е картина във формат JPEG или PNG." }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FigureRefused, WhenTheFileIsMissing)
{
    const QTemporaryDir folder;
    // The fault names only the file's name, not the folder path.
    const FigureImport import = importFigureFile(QDir(folder.path()).filePath(u"няма.png"_s));
    EXPECT_EQ(import.fault.toStdString(), "Файлът „няма.png“ липсва или не може да се прочете.");
}

// The decoder fills in what it cannot read with grey; the teacher hears of it
// instead of finding a grey figure in the test.
TEST(FigureRefused, WhenTheJpegDecoderWarns)
{
    // Only the opening of the fault is checked, since the rest quotes the decoder's own warning.
    const PictureFile file(u"broken.jpg"_s, JpegFixture::scrambled(JpegFixture::jpeg(QSize(200, 120)), 200));
    const FigureImport import = importFigureFile(file.path());
    EXPECT_TRUE(import.fault.startsWith(
        u"Картината „broken.jpg“ е повредена: при разчитането ѝ декодерът съобщава „"_s))
        << import.fault.toStdString();
}

TEST(FigureImported, JpegThatFitsKeepsItsBytes)
{
    const QByteArray jpeg = JpegFixture::jpeg(QSize(180, 120));
    const PictureFile file(u"drawing.jpg"_s, jpeg);
    // A JPEG that already fits is taken byte for byte, not encoded again.
    EXPECT_EQ(importFigureFile(file.path()).bytes, jpeg);
}

// JPEG has no transparency, and the figure box is white.
TEST(FigureImported, ClearPartsOfAPngBecomeWhite)
{
    // In the 80 × 60 clear drawing the black square spans 20..59 by 15..44, so (2, 2) is a clear
    // corner and (40, 30) lies inside the square; the bounds 245 and 10 leave room for JPEG loss.
    const PictureFile file(u"clear.png"_s, encoded(drawing(QSize(80, 60), true), "PNG"));
    const QImage figure = decodedJpeg(importFigureFile(file.path()).bytes);
    ASSERT_EQ(figure.size(), QSize(80, 60));
    EXPECT_GT(qGray(figure.pixel(2, 2)), 245);
    EXPECT_LT(qGray(figure.pixel(40, 30)), 10);
}

TEST(FigureImported, ReportsItsScaling)
{
    // The report differs for a scaled picture, which names both sizes and the box, and one that
    // fits as it is.
    const PictureFile wide(u"wide.png"_s, png(QSize(900, 300)));
    EXPECT_EQ(importFigureFile(wide.path()).report().toStdString(),
        "Картината е 900 × 300 точки и е смалена до 225 × 75, за да се побере в полето за чертежа (225 × 137 "
        "точки).");
    const PictureFile small(u"small.png"_s, png(QSize(100, 60)));
    EXPECT_EQ(importFigureFile(small.path()).report().toStdString(),
        "Чертежът е 100 × 60 точки и се побира в полето за чертежа, без да се смалява.");
}

struct NameCase
{
    const char *name;
    const char *source;
    QStringList taken;
    const char *fileName;
};

class FigureName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(FigureName, IsSafeAndFree)
{
    // Every name produced must also pass isFigureFileName.
    const QString name = freeFigureName(QString::fromUtf8(GetParam().source), GetParam().taken);
    EXPECT_EQ(name.toStdString(), GetParam().fileName);
    EXPECT_TRUE(isFigureFileName(name));
}

// Cyrillic letters and blanks are dropped, a name with nothing left becomes "figure", a leading
// dot goes, taken names are compared without case and get -2, -3 and on, and the 63-character base
// is cut to 60.
INSTANTIATE_TEST_SUITE_P(Names, FigureName,
    ::testing::Values(NameCase { "Plain", "/home/учител/triangle.png", {}, "triangle.jpg" },
        NameCase { "CyrillicAndBlanksLeftOut", "/tmp/Триъгълник ABC 2.png", {}, "ABC2.jpg" },
        NameCase { "AllCyrillic", "/tmp/чертеж.jpeg", {}, "figure.jpg" },
        NameCase { "Hidden", "/tmp/.scan.png", {}, "scan.jpg" },
        NameCase { "TakenInAnotherCase", "/tmp/tri.png", { u"TRI.JPG"_s }, "tri-2.jpg" },
        NameCase { "TakenTwice", "/tmp/tri.png", { u"tri.jpg"_s, u"tri-2.jpg"_s }, "tri-3.jpg" },
        NameCase { "Long", "/tmp/a123456789b123456789c123456789d123456789e123456789f123456789g12.png", {},
            "a123456789b123456789c123456789d123456789e123456789f123456789.jpg" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FigureImportedIntoATest, IsUndoneAndRedone)
{
    EditorFixture::OpenTest test;
    // 450 × 274 is exactly twice the box, so the figure comes out at 225 × 137.
    const PictureFile file(u"angle.png"_s, png(QSize(450, 274)));
    const EditorDocument before = test.model.document();

    const FigureImport import = test.model.importFigure(0, file.path());
    ASSERT_TRUE(import.taken()) << import.fault.toStdString();
    EXPECT_EQ(import.fileName, u"angle.jpg"_s);
    const EditorFigure figure = test.model.question(0).figure;
    // The import's JPEG bytes are what the question holds; the third member stays empty, and the
    // faults below expect a missing description.
    EXPECT_EQ(figure, (EditorFigure { u"angle.jpg"_s, import.bytes, QString() }));
    EXPECT_EQ(test.model.figurePicture(0).size(), QSize(225, 137));
    // A figure needs its words for a pupil who cannot see it.
    EXPECT_EQ(test.model.faultsAt({ BankPlace::Field::FigureText, 0, -1 }),
        QStringList {
            u"Въпрос №1: чертежът „angle.jpg“ няма описание с думи за ученик, който не вижда чертежа."_s });

    // One undo restores the whole document as it was before the import, and redo puts back the
    // same figure.
    test.model.undoStack()->undo();
    EXPECT_EQ(test.model.document(), before);
    test.model.undoStack()->redo();
    EXPECT_EQ(test.model.question(0).figure, figure);
}

TEST(FigureImportedIntoATest, ReplacesAFigureUnderANameOfItsOwn)
{
    EditorFixture::OpenTest test;
    const PictureFile file(u"figure.png"_s, png(QSize(100, 60)));
    // The question already uses figure.jpg, so the new figure must take a name of its own.
    ASSERT_TRUE(test.model.importFigure(EditorFixture::kFigureQuestion, file.path()).taken());
    // figure.jpg is the old figure's file, which stays in the folder.
    EXPECT_EQ(test.model.question(EditorFixture::kFigureQuestion).figure.fileName, u"figure-2.jpg"_s);
}

TEST(FigureImportedIntoATest, TakesNoNameOfTheTeachersOwnFiles)
{
    EditorFixture::OpenTest test;
    // A file of the teacher's own, named in another case, must both keep its name from being
    // chosen and survive the save untouched.
    const QString own = QDir(test.folder()).filePath(u"Drawing.JPG"_s);
    EditorFixture::writeFile(own, "the teacher's own");
    const PictureFile file(u"drawing.png"_s, png(QSize(100, 60)));
    ASSERT_TRUE(test.model.importFigure(0, file.path()).taken());
    EXPECT_EQ(test.model.question(0).figure.fileName, u"drawing-2.jpg"_s);
    ASSERT_EQ(test.model.save(test.folder()).toStdString(), "");
    EXPECT_EQ(fileContent(own), "the teacher's own");
}

TEST(FigureImportedIntoATest, IsSavedAndOpenedAgain)
{
    EditorFixture::OpenTest test;
    // 300 × 300 is bound by height and comes out 137 × 137; setting the description clears its
    // fault, so the reopened test may export.
    const PictureFile file(u"angle.png"_s, png(QSize(300, 300)));
    const FigureImport import = test.model.importFigure(2, file.path());
    test.model.setFigureText(2, u"Диагонал на квадрат"_s);
    ASSERT_EQ(test.model.save(test.folder()).toStdString(), "");

    EditorModel reopened;
    ASSERT_TRUE(reopened.open(test.folder()).opened);
    EXPECT_EQ(reopened.question(2).figure, (EditorFigure { u"angle.jpg"_s, import.bytes, QString() }));
    EXPECT_TRUE(reopened.canExport()) << reopened.exportBlockers().join(u'\n').toStdString();
}

TEST(FigureImportedIntoATest, RefusedChangesNothing)
{
    EditorFixture::OpenTest test;
    const PictureFile file(u"notes.txt"_s, "not a picture");
    // A refused import must leave no undo command and no figure name on the question.
    EXPECT_FALSE(test.model.importFigure(0, file.path()).taken());
    EXPECT_EQ(test.model.undoStack()->count(), 0);
    EXPECT_TRUE(test.model.question(0).figure.fileName.isEmpty());
}

} // namespace

} // namespace Velt
