// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil sees besides colour: the focus frame of a keyboard user, the
// menu item that Enter would choose, review's signs and readable captions.
// Nothing of it may show to a pupil who only uses the mouse in test mode.
#include "quiz_window/bgrcolour.h"
#include "quiz_window/optionbutton.h"
#include "quiz_window/quizwindow.h"
#include "support/sessionfixture.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

const QColor kBlack = Qt::black;

class VisibleCues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = Fixture::openWindow(Fixture::runDraws(0.75, 21));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    template<typename Widget = QWidget> Widget *find(const char *designName) const
    {
        auto *widget = Fixture::control<Widget>(*window, QString::fromLatin1(designName));
        EXPECT_NE(widget, nullptr) << designName;
        return widget;
    }
    void tab() const { QTest::keyClick(window->focusWidget(), Qt::Key_Tab); }
    QImage shot() const { return window->grab().toImage(); }

    // The colours just outside the widget, two pixels deep, at the middle of
    // each of its four sides.
    QList<QColor> aroundOf(const QWidget *widget) const
    {
        const QImage image = shot();
        const QRect rect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
        QList<QColor> colours;
        for (int depth = 1; depth <= 2; ++depth) {
            for (const QPoint &at : { QPoint(rect.left() - depth, rect.center().y()),
                     QPoint(rect.right() + depth, rect.center().y()),
                     QPoint(rect.center().x(), rect.top() - depth),
                     QPoint(rect.center().x(), rect.bottom() + depth) })
                colours << image.pixelColor(at * image.devicePixelRatio());
        }
        return colours;
    }
    bool framedInBlack(const QWidget *widget) const
    {
        const QList<QColor> colours = aroundOf(widget);
        return std::all_of(colours.begin(), colours.end(), [](const QColor &c) { return c == kBlack; });
    }
    bool touchedByBlack(const QWidget *widget) const
    {
        const QList<QColor> colours = aroundOf(widget);
        return std::any_of(colours.begin(), colours.end(), [](const QColor &c) { return c == kBlack; });
    }

    std::unique_ptr<QuizWindow> window;
};

// Tab from the info box goes to the question box (the spare note box is
// hidden), then past the answer boxes to the options; the frame follows the
// focus.
TEST_F(VisibleCues, FocusMovedByKeysIsFramedInBlackAroundTheControl)
{
    EXPECT_FALSE(touchedByBlack(find("Text1(0)")));
    tab();
    ASSERT_EQ(window->focusWidget(), find("Text2(0)"));
    EXPECT_TRUE(framedInBlack(find("Text2(0)")));
    tab();
    ASSERT_EQ(window->focusWidget(), find("Option1(0)"));
    EXPECT_TRUE(framedInBlack(find("Option1(0)")));
    EXPECT_FALSE(touchedByBlack(find("Text2(0)")));
    for (int tabs = 0; tabs < 4; ++tabs)
        tab();
    ASSERT_EQ(window->focusWidget(), find("Command1(0)"));
    EXPECT_TRUE(framedInBlack(find("Command1(0)")));
}

TEST_F(VisibleCues, FocusTakenByTheMouseShowsNoFrame)
{
    Fixture::click(find<QAbstractButton>("Command1(0)"));
    ASSERT_EQ(window->focusWidget(), find("Command1(0)"));
    EXPECT_FALSE(touchedByBlack(find("Command1(0)")));
    Fixture::click(find<QAbstractButton>("Option1(1)"));
    ASSERT_EQ(window->focusWidget(), find("Option1(1)"));
    EXPECT_FALSE(touchedByBlack(find("Option1(1)")));
}

// Fusion highlights an item only while its menu is open; here the items have
// none, so after Alt nothing showed that Enter would choose Exit.
TEST_F(VisibleCues, AltHighlightsTheMenuItemButAMousePassingOverItDoesNot)
{
    QMenuBar *bar = window->menuBar();
    QAction *exit = bar->actions().at(0);
    const QRect item = bar->actionGeometry(exit);
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    const auto highlighted = [&] {
        const QImage image = bar->grab(item).toImage();
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                pixels += image.pixelColor(x, y) == highlight ? 1 : 0;
        return pixels;
    };
    QTest::mouseMove(bar, item.center());
    EXPECT_EQ(highlighted(), 0);

    // Alt alone, pressed and released where the focus is.
    QWidget *focus = window->focusWidget();
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(focus, &override);
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
    ASSERT_TRUE(bar->hasFocus());
    ASSERT_EQ(bar->activeAction(), exit);
    EXPECT_GT(highlighted(), item.width() * item.height() / 2);
}

// Position 0 answered with A, which is wrong, and evaluated: A shows ✗, C,
// the key, shows ✓, B and D show nothing.
TEST_F(VisibleCues, ReviewSignsRightAndWrongBesideTheCaptionInBlack)
{
    Fixture::click(find<QAbstractButton>("Option1(0)"));
    for (int option = 0; option < 4; ++option) {
        const QByteArray name = u"Option1(%1)"_s.arg(option).toLatin1();
        EXPECT_EQ(find<OptionButton>(name.constData())->mark(), ReviewMarks::Mark::None) << option;
    }
    Fixture::click(find<QAbstractButton>("Command2(0)"));

    const auto blackIn = [this](const char *name) {
        auto *option = find<OptionButton>(name);
        const QImage image = option->grab().toImage();
        const QRect mark = option->markRect();
        int black = 0;
        for (int y = mark.top(); y <= mark.bottom(); ++y)
            for (int x = mark.left(); x <= mark.right(); ++x) {
                const QColor c = image.pixelColor(QPoint(x, y) * image.devicePixelRatio());
                black += (c.red() < 60 && c.green() < 60 && c.blue() < 60) ? 1 : 0;
            }
        return black;
    };
    EXPECT_EQ(find<OptionButton>("Option1(0)")->mark(), ReviewMarks::Mark::Wrong);
    EXPECT_EQ(find<OptionButton>("Option1(2)")->mark(), ReviewMarks::Mark::Right);
    EXPECT_GT(blackIn("Option1(0)"), 10);
    EXPECT_GT(blackIn("Option1(2)"), 10);
    EXPECT_EQ(blackIn("Option1(1)"), 0);
    EXPECT_EQ(blackIn("Option1(3)"), 0);
    // The sign stands clear of the caption, whose text does not change.
    EXPECT_EQ(find<OptionButton>("Option1(0)")->text(), u"Отговор A"_s);
}

// Grey on green or red is unreadable; the options of review, which take no
// answer any more, keep their caption black.
TEST_F(VisibleCues, OptionsInReviewDrawTheirCaptionInBlack)
{
    Fixture::click(find<QAbstractButton>("Option1(0)"));
    Fixture::click(find<QAbstractButton>("Command2(0)"));
    for (const char *name : { "Option1(0)", "Option1(1)", "Option1(2)" }) {
        auto *option = find<OptionButton>(name);
        ASSERT_FALSE(option->isAnswerable());
        const QImage image = option->grab().toImage();
        int darkest = 255 * 3;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 20; x < option->markRect().left(); ++x) {
                const QColor c = image.pixelColor(QPoint(x, y) * image.devicePixelRatio());
                darkest = std::min(darkest, c.red() + c.green() + c.blue());
            }
        EXPECT_LT(darkest, 60) << name;
    }
}

// WCAG's relative luminance and contrast ratio, which the 3:1 of a graphic
// that carries meaning is stated in.
double luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// In review the dot is the only sign of the pupil's own answer besides ✓ and
// ✗; it stands out from the circle it sits in.
TEST_F(VisibleCues, ChosenDotInReviewStandsOutFromItsCircle)
{
    Fixture::click(find<QAbstractButton>("Option1(1)"));
    Fixture::click(find<QAbstractButton>("Command2(0)"));
    auto *option = find<OptionButton>("Option1(1)");
    ASSERT_FALSE(option->isAnswerable());
    ASSERT_TRUE(option->isChecked());
    QStyleOptionButton styleOption;
    styleOption.initFrom(option);
    const QRect circle
        = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
    const QImage image = option->grab().toImage();
    const QColor dot = image.pixelColor(circle.center() * image.devicePixelRatio());
    QColor lightest = dot;
    for (int y = circle.top(); y <= circle.bottom(); ++y)
        for (int x = circle.left(); x <= circle.right(); ++x) {
            const QColor c = image.pixelColor(QPoint(x, y) * image.devicePixelRatio());
            if (luminance(c) > luminance(lightest))
                lightest = c;
        }
    EXPECT_GE(contrast(dot, lightest), 3.0)
        << dot.name().toStdString() << " on " << lightest.name().toStdString();
}

} // namespace

} // namespace Velt
