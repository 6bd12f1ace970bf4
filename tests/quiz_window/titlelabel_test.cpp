// SPDX-License-Identifier: GPL-3.0-or-later
// The title check against the window itself: the longest start of a title
// that the check lets through is shown whole by the window's title label, and
// one character more is not.
#include "bank/banksettings.h"
#include "quiz_session/titlefit.h"
#include "quiz_window/controlnames.h"
#include "quiz_window/quizwindow.h"
#include "support/bankfixture.h"
#include "support/sessionfixture.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace Velt {

namespace {

// Whether the title label of a window on a bank with this title shows it
// whole, by the label's own measures: its lines, wrapped in its width, are
// no taller than it, and no word is wider.
bool labelShowsWhole(const QString &title)
{
    QStringList settings = Fixture::settings();
    settings[SettingsRow::kTitle] = title;
    constexpr int kQuestions = 3;
    QuizWindow window(
        Fixture::startSession(Fixture::runDraws(0.0, kQuestions), Fixture::bank(kQuestions, settings)));
    window.show();
    const auto *label = window.findChild<QLabel *>(QString::fromLatin1(DesignName::titleLabel));
    EXPECT_NE(label, nullptr);
    if (!label)
        return false;
    EXPECT_EQ(label->text(), title);
    return label->heightForWidth(label->width()) <= label->height()
        && label->minimumSizeHint().width() <= label->width();
}

struct TitleRow
{
    const char *name;
    const char *title;
    bool fits;
};

class TitleLabel : public ::testing::TestWithParam<TitleRow>
{
};

TEST_P(TitleLabel, ShowsWholeWhatTheCheckLetsThroughAndNoMore)
{
    const QString title = QString::fromUtf8(GetParam().title);
    const TitleFit fit = fitTitle(title);
    EXPECT_EQ(fit.fits(), GetParam().fits) << fit.shownLength;
    EXPECT_TRUE(labelShowsWhole(fit.shown)) << fit.shown.toStdString();
    if (fit.fits())
        return;
    const qsizetype next = fit.shown.size();
    const QString oneMore = title.left(next + (title.at(next).isHighSurrogate() ? 2 : 1));
    EXPECT_FALSE(labelShowsWhole(oneMore)) << oneMore.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleLabel,
    ::testing::Values(TitleRow { "Shipped", "ВЕЛТ по Геометрия - мярка на ъгли", true },
        TitleRow { "WrapsToASecondLine",
            "ВЕЛТ по Геометрия - мярка на ъгли в триъгълник и четириъгълник, задачи", false },
        TitleRow {
            "OneWordWiderThanTheLabel", "Ъглоизмервателнотригонометричногеометричноупражнение", false },
        TitleRow { "LineBreak", "Ъгли\nи триъгълници", false },
        TitleRow { "CharacterBeyondTheBasicPlane",
            "Ъгъл 𝛼 и ъгъл 𝛽 в триъгълника 𝐴𝐵𝐶 и в четириъгълника 𝐴𝐵𝐶𝐷", false },
        // Read as HTML, the entities would shrink to a short line of „<“.
        TitleRow { "LooksLikeHtml",
            "&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;", false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
