// SPDX-License-Identifier: GPL-3.0-or-later
// Run on a machine whose only fonts are DejaVu, which is wider than the face
// the layout was measured with: the window must look as it does anywhere.
#include "support/sessionfixture.h"
#include "support/windowfixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

TEST(OnlyDejaVuInstalled, TheMachineOffersNoLiberationFace)
{
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(u"DejaVu Sans"_s));
    EXPECT_FALSE(families.contains(u"Liberation Sans"_s));
    EXPECT_FALSE(families.contains(u"Liberation Mono"_s));
}

struct CaptionRow
{
    const char *label;
    const char *caption;
};

class OnlyDejaVuInstalled : public ::testing::TestWithParam<CaptionRow>
{
};

// The longest captions each label gets in a run of the shipped test.
TEST_P(OnlyDejaVuInstalled, CaptionsFitTheirLabelsInTheCarriedFace)
{
    auto window = Fixture::openWindow(Fixture::runDraws(0.75, 21));
    ASSERT_NE(window, nullptr);
    auto *label = Fixture::control<QLabel>(*window, QString::fromLatin1(GetParam().label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QFontInfo(label->font()).family(), u"Liberation Serif"_s);
    const QString caption = QString::fromUtf8(GetParam().caption);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(caption), label->contentsRect().width())
        << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(Labels, OnlyDejaVuInstalled,
    ::testing::Values(CaptionRow { "Label1(2)", "Въведени отговори: 20/21" },
        CaptionRow { "Label1(4)", "Въведен отговор: " }, CaptionRow { "Label1(1)", "Резултат: 21/21 = 100%" },
        CaptionRow { "Label1(3)", "Проверка - Да" },
        CaptionRow { "Label1(0)", "ВЕЛТ по Геометрия - мярка на ъгли" }),
    [](const auto &info) {
        std::string name = info.param.label;
        name.erase(
            std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }), name.end());
        return name;
    });

} // namespace

} // namespace Velt
