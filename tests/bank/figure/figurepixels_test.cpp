// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/figure/bankfigure.h"
#include "bank/figure/figurebox.h"
#include "bank/figure/figurepixels.h"
#include "support/jpegfixture.h"

#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

namespace {

// A picture with something in every row, so that a row out of place shows.
QImage drawing(QImage::Format format)
{
    QImage picture(37, 21, format);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLine(0, 0, 36, 20);
    painter.drawEllipse(QRect(5, 3, 20, 14));
    return picture;
}

struct CarriedCase
{
    const char *name;
    QImage::Format format;
    QImage::Format carried;
};

class CarriedPicture : public ::testing::TestWithParam<CarriedCase>
{
};

TEST_P(CarriedPicture, ComesBackPixelForPixel)
{
    const QImage picture = drawing(GetParam().format);
    const QByteArray data = FigurePixels::fromPicture(picture);
    ASSERT_TRUE(FigurePixels::holdsPixels(data));
    const QImage back = decodeFigure(data);
    EXPECT_EQ(back.format(), GetParam().carried);
    EXPECT_EQ(back, picture.convertToFormat(GetParam().carried));
}

INSTANTIATE_TEST_SUITE_P(Formats, CarriedPicture,
    ::testing::Values(CarriedCase { "ColourAsAJpegDecodes", QImage::Format_RGB32, QImage::Format_RGB32 },
        CarriedCase { "GreyAsAJpegDecodes", QImage::Format_Grayscale8, QImage::Format_Grayscale8 },
        CarriedCase { "WithAlphaAsColour", QImage::Format_ARGB32, QImage::Format_RGB32 }),
    [](const auto &info) { return std::string(info.param.name); });

// A checked figure travels as the part the figure box shows, pixel for pixel
// as decoded: a picture larger than the box (blank beyond it, as the check
// demands) costs the program no more than the box.
struct CutCase
{
    const char *name;
    QSize picture;
    QSize carried;
};

class CheckedFigure : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(CheckedFigure, TravelsAsThePartTheBoxShows)
{
    const QByteArray jpeg = JpegFixture::drawnWithin(GetParam().picture, { 100, 60 });
    const QImage carried = FigurePixels::toPicture(checkedFigurePixels(jpeg));
    ASSERT_FALSE(carried.isNull());
    EXPECT_EQ(carried.size(), GetParam().carried);
    const QImage decoded = decodeFigure(jpeg);
    EXPECT_EQ(
        carried, decoded.copy(QRect(QPoint(0, 0), GetParam().carried)).convertToFormat(carried.format()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CheckedFigure,
    ::testing::Values(CutCase { "WithinTheBox", { 120, 80 }, { 120, 80 } },
        CutCase { "TheBoxExactly", { FigureBox::kWidth, FigureBox::kHeight },
            { FigureBox::kWidth, FigureBox::kHeight } },
        CutCase { "WiderThanTheBox", { 400, 100 }, { FigureBox::kWidth, 100 } },
        CutCase { "TallerThanTheBox", { 150, 300 }, { 150, FigureBox::kHeight } },
        CutCase { "TwoThousandSquare", { 2000, 2000 }, { FigureBox::kWidth, FigureBox::kHeight } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CheckedFigure, ThatCannotBeDecodedGivesNothing)
{
    EXPECT_TRUE(checkedFigurePixels(QByteArrayLiteral("\xFF\xD8\xFF no picture")).isEmpty());
}

// What the program reads is what its build wrote; still, data that is not a
// whole carried picture gives no picture rather than a read past its end.
struct DamagedCase
{
    const char *name;
    std::function<void(QByteArray &)> damage;
};

void setField(QByteArray &data, int index, quint32 value)
{
    qToLittleEndian<quint32>(value, data.data() + 8 + 4 * index);
}

class DamagedPixels : public ::testing::TestWithParam<DamagedCase>
{
};

TEST_P(DamagedPixels, GiveNoPicture)
{
    QByteArray data = FigurePixels::fromPicture(drawing(QImage::Format_RGB32));
    GetParam().damage(data);
    EXPECT_TRUE(FigurePixels::toPicture(data).isNull());
}

INSTANTIATE_TEST_SUITE_P(Data, DamagedPixels,
    ::testing::Values(DamagedCase { "LastRowCutShort", [](QByteArray &d) { d.chop(1); } },
        DamagedCase { "OneByteTooMany", [](QByteArray &d) { d.append('\0'); } },
        DamagedCase { "HeaderOnly", [](QByteArray &d) { d.truncate(20); } },
        DamagedCase { "WiderThanAFigureMayBe", [](QByteArray &d) { setField(d, 0, 2001); } },
        DamagedCase { "NoHeight", [](QByteArray &d) { setField(d, 1, 0); } },
        DamagedCase { "IndexedFormat", [](QByteArray &d) { setField(d, 2, QImage::Format_Indexed8); } },
        DamagedCase { "RowsOfAnotherLength", [](QByteArray &d) { setField(d, 3, 37 * 4 + 4); } },
        DamagedCase { "AnotherMagic", [](QByteArray &d) { d[7] = '2'; } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
