// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankloader.h"
#include "bank/figure/bankfigure.h"
#include "bank/figure/figurebox.h"
#include "support/shippedbankfixture.h"

#include <QRegularExpression>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Velt {

using namespace Qt::StringLiterals;

// The content of the shipped test: its figures and its worked solutions.
namespace {

using ShippedContent = ShippedBankTest;

struct FigureSize
{
    int slot;
    int width;
    int height;
};

// The figure box shows a picture at its natural size, so each figure must be
// exactly as large as the box of its question expects.
constexpr std::array<FigureSize, 18> kFigureSizes = { {
    { 1, 205, 136 },
    { 2, 172, 133 },
    { 3, 190, 117 },
    { 4, 131, 134 },
    { 5, 180, 134 },
    { 6, 204, 134 },
    { 7, 198, 103 },
    { 8, 217, 142 },
    { 9, 234, 102 },
    { 10, 172, 103 },
    { 11, 226, 124 },
    { 12, 112, 95 },
    { 13, 153, 86 },
    { 14, 212, 131 },
    { 15, 191, 90 },
    { 16, 196, 131 },
    { 17, 170, 123 },
    { 18, 226, 126 },
} };

TEST_F(ShippedContent, QuestionsZeroToSeventeenHaveFiguresOfTheirSizeAndNoOtherHasOne)
{
    for (int q = 0; q < 20; ++q) {
        const int slot = q + 1;
        const QImage figure = decodeFigure(compiledFigure(bank->folder(), question(q).figureFile));
        const auto size = std::find_if(kFigureSizes.begin(), kFigureSizes.end(),
            [slot](const FigureSize &entry) { return entry.slot == slot; });
        if (size == kFigureSizes.end()) {
            EXPECT_TRUE(figure.isNull()) << "slot " << slot;
            continue;
        }
        ASSERT_FALSE(figure.isNull()) << "slot " << slot;
        // Carried as far as the figure box shows it.
        const std::pair carried(
            std::min(size->width, FigureBox::kWidth), std::min(size->height, FigureBox::kHeight));
        EXPECT_EQ(std::make_pair(figure.width(), figure.height()), carried) << "slot " << slot;
    }
}

// A screen reader reads a figure's text alternative in one go: each figure
// has one sentence of its own. Questions 10 and 17 show the same drawing at
// two heights, so they share their text; no other two figures do.
TEST_F(ShippedContent, EachFigureHasAShortTextOfItsOwn)
{
    constexpr qsizetype kShort = 200;
    const auto sameDrawing = [](int q, int other) { return q == 17 && other == 10; };
    for (int q = 0; q < 20; ++q) {
        const QString &text = question(q).figureText;
        EXPECT_EQ(text.isEmpty(), !question(q).hasFigure()) << "question " << q;
        if (text.isEmpty())
            continue;
        EXPECT_LE(text.size(), kShort) << "question " << q;
        EXPECT_TRUE(text.front().isUpper() && text.endsWith(u'.')) << "question " << q;
        for (int other = 0; other < q; ++other)
            EXPECT_EQ(text == question(other).figureText, sameDrawing(q, other))
                << "questions " << other << " and " << q;
    }
}

// Lines of the worked solution of questions 0 to 19.
constexpr std::array<int, 20> kExplanationLines
    = { 14, 6, 7, 9, 10, 7, 4, 8, 7, 5, 5, 4, 9, 4, 14, 7, 6, 6, 1, 4 };

TEST_F(ShippedContent, EveryQuestionHasItsNumberOfExplanationLines)
{
    for (int q = 0; q < 20; ++q)
        EXPECT_EQ(question(q).explanation.size(), kExplanationLines[static_cast<std::size_t>(q)])
            << "question " << q;
}

TEST_F(ShippedContent, OnlyQuestionTwelveHasAnEmptyExplanationLine)
{
    for (int q = 0; q < 20; ++q) {
        const QStringList &rows = question(q).explanation;
        const auto empty
            = std::count_if(rows.begin(), rows.end(), [](const QString &row) { return row.isEmpty(); });
        EXPECT_EQ(empty, q == 12 ? 1 : 0) << "question " << q;
    }
}

// A solution that ends anywhere but at the key would teach the wrong answer,
// and one that writes the key otherwise than the answers do would seem to
// disagree with it. Question 18 asks which statement is false; its one line
// gives the reason.
TEST_F(ShippedContent, EachSolutionEndsAtTheKeyOfItsQuestion)
{
    for (int q = 0; q < 20; ++q) {
        if (q == 18)
            continue;
        QString key = question(q).key;
        while (key.endsWith(u' ') || key.endsWith(u';'))
            key.chop(1);
        const QStringList &rows = question(q).explanation;
        ASSERT_FALSE(rows.isEmpty()) << "question " << q;
        EXPECT_TRUE(rows.back().contains(key)) << "question " << q << ": \"" << rows.back().toStdString()
                                               << "\" lacks \"" << key.toStdString() << "\"";
    }
}

// The answers are shuffled at every start: "the fourth statement" would
// point at whichever answer happens to stand fourth.
TEST_F(ShippedContent, NoSolutionNamesAnAnswerByItsPlace)
{
    const QRegularExpression byPlace(
        u"(първ|втор|трет|четвърт|пет)\\w*\\s+(твърдение|отговор)|отговор\\w*\\s+[A-EАБВГД]\\b"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (int q = 0; q < 20; ++q)
        for (const QString &row : question(q).explanation)
            EXPECT_FALSE(byPlace.match(row).hasMatch())
                << "question " << q << ": \"" << row.toStdString() << "\"";
}

TEST_F(ShippedContent, EveryTextCanBeWrittenInTheCyrillicCodePage)
{
    ASSERT_TRUE(QStringEncoder("windows-1251").isValid()) << "Qt offers no windows-1251 encoder here";
    const auto expectEncodable = [](const QString &text, const std::string &where) {
        // A fresh encoder for each text: an error would stick to a reused one.
        QStringEncoder encoder("windows-1251");
        // encode() is lazy: only turning its result into bytes does the work.
        const QByteArray bytes = encoder.encode(text);
        EXPECT_FALSE(encoder.hasError()) << where << ": \"" << text.toStdString() << "\"";
    };
    for (int q = 0; q < 20; ++q) {
        const std::string where = "question " + std::to_string(q);
        expectEncodable(question(q).text, where);
        for (const QString &row : question(q).answers)
            expectEncodable(row, where);
        for (const QString &row : question(q).explanation)
            expectEncodable(row, where + ", explanation");
        expectEncodable(question(q).figureText, where + ", figure text");
    }
    for (const QString &row : readBankFolder(QString::fromLatin1(kShippedBankFolder)).file.settings)
        expectEncodable(row, "settings");
}

} // namespace

} // namespace Velt
