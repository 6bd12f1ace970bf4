// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/figure/figurebox.h"
#include "quiz_session/quizsession.h"
#include "quiz_session/twips.h"
#include "quiz_window/bgrcolour.h"
#include "quiz_window/ellipseshape.h"
#include "quiz_window/optionbutton.h"
#include "quiz_window/quizwindow.h"
#include "quiz_window/textbox.h"
#include "support/sessionfixture.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using Fixture::click;
using Fixture::control;

// Gives the colour the widget's own palette holds for its background role. That is the colour set
// on the widget, not a pixel sampled from the screen, so it can be compared exactly with a fromBgr
// value.
QColor backOf(const QWidget *widget)
{
    return widget->palette().color(widget->backgroundRole());
}

// The shipped test with step 2 and every answer order "1234": position 0
// shows question 2, whose key stands under option C.
class QuizWindowTest : public ::testing::Test
{
protected:
    // Builds a fresh window for every test. If the assertion below fails inside SetUp, gtest skips
    // the test body, so no test runs against a null window.
    void SetUp() override
    {
        // The draws are passed to Fixture::runDraws unchanged. The class comment above says what
        // the resulting run shows at position 0.
        window = Fixture::openWindow(Fixture::runDraws(0.75, 21));
        ASSERT_NE(window, nullptr);
    }
    // Looks a control up by its design name. A missing name is only a non-fatal failure that
    // prints the name, and the null pointer is still returned; tests that need the control go on
    // to ASSERT on it themselves.
    template<typename Widget = QWidget> Widget *find(const char *designName) const
    {
        Widget *widget = control<Widget>(*window, QString::fromLatin1(designName));
        EXPECT_NE(widget, nullptr) << designName;
        return widget;
    }
    QPushButton *button(const char *designName) const { return find<QPushButton>(designName); }
    // Builds a name such as "Option1(2)" for index 2. The temporary QByteArray from toLatin1 lives
    // until the end of the full expression, so constData stays valid for the whole call to find.
    QRadioButton *option(int index) const
    {
        return find<QRadioButton>(u"Option1(%1)"_s.arg(index).toLatin1().constData());
    }
    // Reads the session's screen again on every call, so after a click it gives the state that
    // click produced.
    const QuizScreen &screen() const { return window->session().screen(); }

    // A shape covers every pixel of its twips at the designed size, the
    // fractions rounded outwards, and no more.
    static void expectCovers(const QWidget *shape, double leftTwips, double widthTwips, const char *name)
    {
        // Converts twips to pixels. The 240 twips = 16 pixels in the shape test below fixes the
        // rate at 15 twips a pixel.
        const double left = leftTwips / kTwipsPerPixel;
        // A negative width counts as zero, so such a shape is expected to span only its left edge,
        // rounded out.
        const double right = (leftTwips + std::max(widthTwips, 0.0)) / kTwipsPerPixel;
        // The left edge rounds down. For example, 250 twips is 16.67 pixels, so x must be 16.
        EXPECT_EQ(shape->x(), static_cast<int>(std::floor(left))) << name;
        // The right edge rounds up and then takes one pixel more. For left 240 and width 2555.95
        // twips, the right edge is 186.4 pixels, ceil gives 187, and x plus width must be 188.
        EXPECT_EQ(shape->x() + shape->width(), static_cast<int>(std::ceil(right)) + 1) << name;
    }

    // The colour a shape paints at its middle, where its outline is not.
    static QColor paintedMiddle(QWidget *shape)
    {
        // grab() paints the widget into a pixmap at its present size, so the colour sampled is the
        // one actually drawn.
        const QImage image = shape->grab().toImage();
        // Integer halves pick the centre pixel, for example (50, 9) in a 100 by 19 image.
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // Every widget shows what the session's screen says.
    void expectRendered() const
    {
        // The screen is read once, so every check below compares against the same snapshot of the
        // session.
        const QuizScreen &s = screen();
        EXPECT_EQ(find<QLabel>("Label1(0)")->text(), s.title);
        EXPECT_EQ(find<TextBox>("Text2(0)")->text(), s.question);
        // Text2(0) holds the question; Text2(1) to Text2(5) hold answers[0] to answers[4], and
        // Option1(0) to Option1(4) hold options[0] to options[4].
        for (int box = 0; box < 5; ++box) {
            SCOPED_TRACE(box);
            auto *answerBox = find<TextBox>(u"Text2(%1)"_s.arg(box + 1).toLatin1().constData());
            EXPECT_EQ(answerBox->text(), s.answers[box].text);
            EXPECT_EQ(answerBox->isVisible(), s.answers[box].shown);
            // The cast treats each Option1 widget as an OptionButton. Whether an option is enabled
            // is checked through its isAnswerable, not through QWidget::isEnabled.
            auto *optionButton = static_cast<OptionButton *>(option(box));
            EXPECT_EQ(optionButton->isVisible(), s.options[box].shown);
            EXPECT_EQ(optionButton->isChecked(), s.options[box].selected);
            EXPECT_EQ(optionButton->isAnswerable(), s.options[box].enabled);
            // The screen keeps colours as BGR numbers; fromBgr turns them into the QColor the
            // palette holds.
            EXPECT_EQ(backOf(optionButton), fromBgr(s.options[box].back));
        }
        // Picture1 is the coloured strip beside the "Въведен отговор" label; its colour follows
        // stripColour.
        EXPECT_EQ(backOf(find("Picture1")), fromBgr(s.stripColour));
        // Each bar is a pair of shapes named with an index: (0) is the done part and (1) is the
        // rest. Both must cover exactly the twips the geometry gives.
        const auto expectBar = [this](const char *name, const ProgressBars::Geometry &bar) {
            auto *done = find<EllipseShape>(u"%1(0)"_s.arg(QLatin1String(name)).toLatin1().constData());
            auto *rest = find<EllipseShape>(u"%1(1)"_s.arg(QLatin1String(name)).toLatin1().constData());
            expectCovers(done, bar.doneLeft, bar.doneWidth, name);
            expectCovers(rest, bar.restLeft, bar.restWidth, name);
        };
        // Shape1 follows the position bar and Shape2 the answered bar.
        expectBar("Shape1", s.positionBar);
        expectBar("Shape2", s.answeredBar);
        EXPECT_EQ(find<QLabel>("Label1(2)")->text(), s.answeredCaption);
        EXPECT_EQ(find<QLabel>("Label1(1)")->text(), s.resultCaption);
        EXPECT_EQ(find<QLabel>("Label1(3)")->text(), s.verdictCaption);
        EXPECT_EQ(find<QLabel>("Label1(3)")->isVisible(), s.verdictShown);
        EXPECT_EQ(button("Command1(0)")->isVisible(), s.testButtonsShown);
        EXPECT_EQ(button("Command1(1)")->isVisible(), s.testButtonsShown);
        EXPECT_EQ(button("Command2(1)")->isVisible(), s.reviewButtonsShown);
        EXPECT_EQ(button("Command2(2)")->isVisible(), s.reviewButtonsShown);
        EXPECT_EQ(button("Command2(0)")->isEnabled(), s.evaluateEnabled);
        EXPECT_EQ(find<TextBox>("Text2(6)")->text(), s.phrase);
        EXPECT_EQ(find<TextBox>("Text2(6)")->isVisible(), s.phraseShown);
        EXPECT_EQ(find<TextBox>("Text1(0)")->text(), s.info);
        // The figure is converted to Format_RGB32 before comparing, because QImage equality also
        // compares formats.
        EXPECT_EQ(
            find<QLabel>("Picture2")->pixmap().toImage(), s.figure.convertToFormat(QImage::Format_RGB32));
    }

    // Owned by the fixture and destroyed after each test, so no test sees another test's window.
    std::unique_ptr<QuizWindow> window;
};

// One row for each control, as the design places it and as the window first shows it.
struct ControlRow
{
    const char *name;
    // x, y, width and height in the parent's coordinates, in pixels.
    QRect pixels;
    bool visible;
    // Null means the text is not checked, as for controls whose text comes from the bank.
    const char *text;
    // A BGR colour; zero means the background is not checked.
    quint32 back;
};

// Every control as the design places it (pixels at 15 twips each, edges
// rounded), with the text and colour a pupil meets when the window opens.
const ControlRow kControls[] = {
    { "Label1(0)", { 200, 0, 377, 25 }, true, "ВЕЛТ по Геометрия - мярка на ъгли", kLightOrange },
    { "Command1(0)", { 16, 8, 105, 19 }, true, "Напред", kOrange },
    { "Command1(1)", { 600, 8, 105, 19 }, true, "Назад", kDarkOrange },
    { "Command2(1)", { 24, 8, 105, 19 }, false, "Напред", kLightBlue },
    { "Command2(2)", { 608, 8, 105, 19 }, false, "Назад", kLightBlue },
    { "Text2(0)", { 8, 32, 709, 51 }, true, nullptr, 0 },
    { "Text2(1)", { 8, 88, 167, 67 }, true, nullptr, 0 },
    { "Text2(2)", { 176, 88, 167, 67 }, true, nullptr, 0 },
    { "Text2(3)", { 344, 88, 167, 67 }, true, nullptr, 0 },
    { "Text2(4)", { 512, 88, 167, 67 }, true, nullptr, 0 },
    { "Text2(5)", { 688, 88, 36, 67 }, false, "5-ти отговор\r\n", 0 },
    { "Frame1", { 8, 160, 713, 33 }, true, nullptr, kLightBlue },
    { "Option1(0)", { 24, 8, 120, 19 }, true, "Отговор A", kGreen },
    { "Option1(1)", { 184, 8, 120, 19 }, true, "Отговор B", kGreen },
    { "Option1(2)", { 352, 8, 120, 19 }, true, "Отговор C", kGreen },
    { "Option1(3)", { 520, 8, 120, 19 }, true, "Отговор D", kGreen },
    { "Option1(4)", { 664, 8, 40, 19 }, false, "Отговор E", kGreen },
    { "Label1(4)", { 16, 192, 137, 21 }, true, "Въведен отговор: ", kLightOrange },
    { "Picture1", { 160, 192, 409, 13 }, true, nullptr, kRed },
    { "Text2(6)", { 8, 208, 709, 35 }, false, "", 0 },
    { "Command2(0)", { 8, 293, 105, 19 }, true, "Оценяване", kLightBlue },
    { "Label1(2)", { 120, 293, 201, 19 }, true, "Въведени отговори: 0/21", kLightOrange },
    { "Label1(3)", { 328, 293, 121, 19 }, false, "Тото: ", kLightOrange },
    { "Label1(1)", { 504, 293, 209, 19 }, true, "Резултат: ", kLightOrange },
    { "Picture2", { 8, 320, 225, 137 }, true, nullptr, 0 },
    { "Text1(0)", { 240, 320, 481, 137 }, true, nullptr, 0 },
    { "Text1(1)", { 280, 424, 449, 121 }, false, "list1(1) - верните отговори\r\n", 0 },
};

// Reads the shown text of the three kinds of text-bearing control, tried in this order, with the
// first match winning. Any other widget gives an empty string, which matters only if its row names
// a text.
QString textOf(QWidget *widget)
{
    if (auto *box = qobject_cast<TextBox *>(widget))
        return box->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return {};
}

// Checks every row of kControls: geometry, visibility, and the text and background only where the
// row gives them.
TEST_F(QuizWindowTest, ControlsStandWhereTheDesignPutsThem)
{
    for (const ControlRow &row : kControls) {
        SCOPED_TRACE(row.name);
        QWidget *widget = find(row.name);
        ASSERT_NE(widget, nullptr);
        // geometry() is relative to the parent, so rows such as the options give their place
        // within their parent rather than within the window.
        EXPECT_EQ(widget->geometry(), row.pixels);
        EXPECT_EQ(widget->isVisible(), row.visible);
        if (row.text) {
            EXPECT_EQ(textOf(widget), QString::fromUtf8(row.text));
        }
        if (row.back) {
            // Without autoFillBackground the palette colour would be set but not painted, so both
            // are required.
            EXPECT_TRUE(widget->autoFillBackground());
            EXPECT_EQ(backOf(widget), fromBgr(row.back));
        }
    }
}

// The build refuses a figure that draws beyond the box it assumes; that box
// must be the one the window shows.
TEST_F(QuizWindowTest, FigureBoxIsTheOneTheBankCheckAssumes)
{
    // Picture2 is 225 by 137 pixels in kControls; FigureBox must carry the same two numbers.
    EXPECT_EQ(find("Picture2")->size(), QSize(FigureBox::kWidth, FigureBox::kHeight));
}

// A walk through a whole run by real clicks: each click must reach the
// session, and after it every widget shows the session's screen.
TEST_F(QuizWindowTest, ClicksReachTheSessionAndEveryWidgetShowsItsScreen)
{
    // The first check runs before any input, against the screen as the window opens.
    expectRendered();
    // Choosing option 1 at position 0 records it as chosenOption 1.
    click(option(1));
    EXPECT_EQ(window->session().run().position(0).chosenOption, 1);
    expectRendered();
    // A second click on the same option leaves answeredCount at 1, not 2.
    click(option(1));
    EXPECT_EQ(window->session().run().answeredCount, 1);
    // Command1(0), "Напред", moves to position 1; Command1(1), "Назад", moves back to 0.
    click(button("Command1(0)"));
    EXPECT_EQ(window->session().run().currentPos, 1);
    expectRendered();
    click(option(3));
    click(button("Command1(1)"));
    EXPECT_EQ(window->session().run().currentPos, 0);
    expectRendered();
    // Triggers the author action from the menu bar by object name, with no mouse click involved.
    window->findChild<QAction *>(u"autor"_s)->trigger();
    expectRendered();
    // Command2(0), "Оценяване", moves the session into Review.
    click(button("Command2(0)"));
    EXPECT_EQ(window->session().mode(), QuizSession::Mode::Review);
    expectRendered();
    // Disabled and hidden controls take no click.
    click(option(2));
    EXPECT_EQ(window->session().run().position(0).chosenOption, 1);
    expectRendered();
}

// The options form one exclusive group. A click on the option already chosen
// still answers; showing a position without an answer clears every option,
// which is no click and answers nothing.
TEST_F(QuizWindowTest, OptionsAnswerOnlyWhenClicked)
{
    // Takes the first QButtonGroup under the window; the test relies on the options sharing it.
    auto *group = window->findChild<QButtonGroup *>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->exclusive());
    // idClicked fires only for user clicks, not when the window sets or clears a check mark
    // itself, so the spy counts answers given.
    QSignalSpy answered(group, &QButtonGroup::idClicked);
    click(option(2));
    click(option(2));
    // Both clicks on option 2 are reported, and the second one carries id 2.
    ASSERT_EQ(answered.size(), 2);
    EXPECT_EQ(answered.at(1).at(0).toInt(), 2);
    // The exclusive group unchecks option 2 as soon as option 1 is chosen.
    click(option(1));
    EXPECT_FALSE(option(2)->isChecked());

    // Moving on shows a position with no answer and clears every option, yet the spy stays at 3.
    click(button("Command1(0)"));
    EXPECT_EQ(answered.size(), 3);
    for (int index = 0; index < 5; ++index)
        EXPECT_FALSE(option(index)->isChecked()) << index;
    // Clearing the options at position 1 records no answer there.
    EXPECT_EQ(window->session().run().position(1).chosenOption, std::nullopt);
    // Going back checks option 1 again, still without any idClicked.
    click(button("Command1(1)"));
    EXPECT_EQ(answered.size(), 3);
    EXPECT_TRUE(option(1)->isChecked());
}

// The whole coloured patch of an option is the option: its left end, its
// caption and the bare green right of the caption all answer.
TEST_F(QuizWindowTest, EveryPartOfAnOptionTakesAClick)
{
    // A point inside an option, given as a share of its width.
    struct Place
    {
        const char *name;
        double across; // share of the option's width
    };
    // On a 120-pixel option these shares give x = 2, 60, 108 and 118.
    const Place places[]
        = { { "left end", 0.02 }, { "middle", 0.5 }, { "right of the caption", 0.9 }, { "right end", 0.99 } };
    // Options 0 to 3 only; Option1(4) is hidden at start.
    for (int index = 0; index < 4; ++index) {
        for (const Place &place : places) {
            // Each click is preceded by a step forward, 16 steps in all, so every click lands on a
            // newly shown position.
            click(button("Command1(0)"));
            auto *shown = option(index);
            const QPoint at(static_cast<int>(shown->width() * place.across), shown->height() / 2);
            QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, at);
            EXPECT_TRUE(shown->isChecked()) << "option " << index << ", " << place.name;
            // The session must agree with the check mark, so the click reached it and did not just
            // toggle the widget.
            EXPECT_TRUE(window->session().screen().options[index].selected)
                << "option " << index << ", " << place.name;
        }
    }
}

TEST_F(QuizWindowTest, ButtonFacesAreFlatInTheirBackColour)
{
    // One grab of the whole window serves every sample below.
    const QImage shot = window->grab().toImage();
    for (const auto &[name, bgr] : { std::pair { "Command1(0)", kOrange },
             std::pair { "Command1(1)", kDarkOrange }, std::pair { "Command2(0)", kLightBlue } }) {
        QPushButton *face = button(name);
        // Sample a column near each end of the face, clear of the caption and
        // of the one-pixel frame.
        for (const int x : { 3, face->width() - 4 }) {
            // For a 19-pixel face, rows 3 to 15; every one must be exactly the back colour.
            for (int y = 3; y < face->height() - 3; ++y) {
                const QPoint at = face->mapTo(window.get(), QPoint(x, y));
                // The grab is in device pixels, so window coordinates are scaled by the image's
                // device pixel ratio.
                ASSERT_EQ(shot.pixelColor(at * shot.devicePixelRatio()), fromBgr(bgr))
                    << name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(QuizWindowTest, OpensCentredOnTheScreenAtItsFixedSize)
{
    // Builds its own window, not the fixture's, so that centreOnScreen runs before the first show.
    auto session = Fixture::startSession(Fixture::runDraws(0.75, 21));
    ASSERT_NE(session, nullptr);
    QuizWindow fresh(std::move(session));
    fresh.centreOnScreen();
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    const QRect available = fresh.screen()->availableGeometry();
    const QRect frame = fresh.frameGeometry();
    // The client area is 727 by 463 pixels, with the menu bar added above it.
    EXPECT_EQ(fresh.size(), QSize(727, 463 + fresh.menuBar()->height()));
    // A one-pixel tolerance covers the halving of odd differences between frame and area.
    EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 1)
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " in "
        << available.width() << "x" << available.height();
    EXPECT_LE(std::abs(frame.center().y() - available.center().y()), 1);
}

// One area a window is placed in, and which of the three outcomes that area should give.
struct AreaRow
{
    const char *name;
    QRect area;
    enum class Size { Designed, Smaller, Smallest } size;
};

class QuizWindowInArea : public ::testing::TestWithParam<AreaRow>
{
};

// The longest captions each label gets in a run of the shipped test.
const std::pair<const char *, const char *> kLongestCaptions[]
    = { { "Label1(0)", "ВЕЛТ по Геометрия - мярка на ъгли" }, { "Label1(4)", "Въведен отговор: " },
          { "Label1(2)", "Въведени отговори: 20/21" }, { "Label1(3)", "Проверка - Да" },
          { "Label1(1)", "Резултат: 21/21 = 100%" } };

// Where the designed size does not fit, the window is drawn smaller: every
// control by one fit, the font no larger than that fit, and each caption
// still inside its control.
TEST_P(QuizWindowInArea, OpensInsideItKeepingItsProportions)
{
    // The area is given directly to placeWithin, so the test does not depend on the real screen's
    // size.
    const AreaRow &row = GetParam();
    auto session = Fixture::startSession(Fixture::runDraws(0.75, 21));
    ASSERT_NE(session, nullptr);
    QuizWindow window(std::move(session));
    window.placeWithin(row.area);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QRect frame = window.frameGeometry();
    // The scale actually used, read back from the client width; 1.0 means designed size.
    const double fit = window.centralWidget()->width() / 727.0;
    switch (row.size) {
    case AreaRow::Size::Designed:
        // An exact comparison is sound here because 727 / 727 is exactly 1.0.
        EXPECT_EQ(fit, 1.0);
        EXPECT_EQ(window.font().pointSize(), 12);
        EXPECT_LE(std::abs(frame.center().x() - row.area.center().x()), 1);
        EXPECT_LE(std::abs(frame.center().y() - row.area.center().y()), 1);
        break;
    case AreaRow::Size::Smaller:
        EXPECT_LT(fit, 1.0);
        EXPECT_TRUE(row.area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        break;
    case AreaRow::Size::Smallest:
        // Smaller still and no caption could be read: the window stays at
        // half size and shows its top left corner, with the menu's Exit.
        EXPECT_EQ(window.centralWidget()->size(), QSize(364, 232));
        EXPECT_EQ(frame.topLeft(), row.area.topLeft());
        break;
    }
    // Height scales by the same fit as width; at the smallest size 463 times 364/727 is about
    // 231.8.
    EXPECT_NEAR(window.centralWidget()->height(), 463 * fit, 1.0);
    // The designed font is 16 pixels. The shown font must lie in (16 × fit − 1, 16 × fit]; at fit
    // 364/727 that is (7.01, 8.01], so only 8 passes.
    EXPECT_LE(QFontInfo(window.font()).pixelSize(), 16 * fit);
    EXPECT_GT(QFontInfo(window.font()).pixelSize(), 16 * fit - 1);
    for (const ControlRow &control : kControls) {
        SCOPED_TRACE(control.name);
        const QWidget *widget = Fixture::control<QWidget>(window, QString::fromLatin1(control.name));
        ASSERT_NE(widget, nullptr);
        const QRect at = widget->geometry();
        const QRect designed = control.pixels;
        // Each edge must sit within one pixel of its designed place times fit.
        EXPECT_NEAR(at.left(), designed.left() * fit, 1.0);
        EXPECT_NEAR(at.top(), designed.top() * fit, 1.0);
        // QRect::right() is the last pixel inside, so adding one gives the far edge; Label1(0)'s
        // 577 becomes about 288.9 at the smallest fit.
        EXPECT_NEAR(at.right() + 1, (designed.right() + 1) * fit, 1.0);
        EXPECT_NEAR(at.bottom() + 1, (designed.bottom() + 1) * fit, 1.0);
    }
    // Each label must hold the longest caption a run gives it, measured with the scaled font.
    for (const auto &[name, caption] : kLongestCaptions) {
        auto *label = Fixture::control<QLabel>(window, QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_LE(
            label->fontMetrics().horizontalAdvance(QString::fromUtf8(caption)), label->contentsRect().width())
            << name;
    }
    // The button captions must be strictly narrower than their buttons.
    for (const char *name : { "Command1(0)", "Command1(1)", "Command2(0)" }) {
        auto *button = Fixture::control<QPushButton>(window, QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width()) << name;
    }
    // Only the four options visible at start are measured.
    for (int index = 0; index < 4; ++index) {
        auto *option = Fixture::control<OptionButton>(window, u"Option1(%1)"_s.arg(index));
        ASSERT_NE(option, nullptr) << index;
        QStyleOptionButton look;
        look.initFrom(option);
        // Asks the style where the caption begins, after the circle. Caption start plus text width
        // must stay within the option.
        const QRect caption = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, option);
        EXPECT_LE(caption.left() + option->fontMetrics().horizontalAdvance(option->text()), option->width())
            << index;
    }
}

// The area is the screen's less its panels; a screen of 1366x768 pixels at
// scale 2 gives 683x384.
INSTANTIATE_TEST_SUITE_P(Rows, QuizWindowInArea,
    ::testing::Values(AreaRow { "RoomyDesktop", { 0, 0, 1024, 768 }, AreaRow::Size::Designed },
        AreaRow { "ScreenAtScaleTwo", { 0, 0, 683, 384 }, AreaRow::Size::Smaller },
        AreaRow { "SmallScreen", { 0, 0, 640, 480 }, AreaRow::Size::Smaller },
        AreaRow { "BesideAndBelowPanels", { 64, 24, 576, 456 }, AreaRow::Size::Smaller },
        AreaRow { "TooSmallToRead", { 10, 10, 240, 180 }, AreaRow::Size::Smallest }),
    [](const auto &info) { return std::string(info.param.name); });

// shortBy is taken off a frame that exactly holds the window, giving the area to test.
struct BoundaryRow
{
    const char *name;
    QSize shortBy;
    bool designed;
};

class QuizWindowAtTheBoundary : public ::testing::TestWithParam<BoundaryRow>
{
};

// An area that holds the window exactly keeps it at its designed size; one
// pixel less either way, and it is drawn smaller.
TEST_P(QuizWindowAtTheBoundary, KeepsTheDesignedSizeOnlyWhereItFits)
{
    const BoundaryRow &row = GetParam();
    // Two sessions are needed because each QuizWindow takes ownership of the one moved into it.
    auto designed = Fixture::startSession(Fixture::runDraws(0.75, 21));
    auto session = Fixture::startSession(Fixture::runDraws(0.75, 21));
    ASSERT_NE(designed, nullptr);
    ASSERT_NE(session, nullptr);
    QuizWindow roomy(std::move(designed));
    // A 4096-pixel area surely fits the design, so this frame size includes the title bar and
    // borders at designed size.
    roomy.placeWithin(QRect(0, 0, 4096, 4096));
    QuizWindow window(std::move(session));
    // An area at (30, 20) exactly the designed frame size, less 1 pixel in width or height in the
    // failing rows.
    const QRect area(QPoint(30, 20), roomy.frameGeometry().size() - row.shortBy);
    window.placeWithin(area);
    // Designed size means a 727 by 463 client area.
    EXPECT_EQ(window.centralWidget()->size() == QSize(727, 463), row.designed);
    EXPECT_EQ(window.frameGeometry().size() == roomy.frameGeometry().size(), row.designed);
    // Whatever the outcome, the frame must stay inside the area.
    EXPECT_TRUE(area.contains(window.frameGeometry()));
}

// Exactly the frame fits; one pixel short in width or in height does not.
INSTANTIATE_TEST_SUITE_P(Rows, QuizWindowAtTheBoundary,
    ::testing::Values(BoundaryRow { "ExactlyItsSize", { 0, 0 }, true },
        BoundaryRow { "APixelTooNarrow", { 1, 0 }, false }, BoundaryRow { "APixelTooLow", { 0, 1 }, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuizWindowColours, TextOnFixedColoursStaysBlackUnderADarkScheme)
{
    // The application palette is saved so it can be put back as soon as the window exists.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    for (const auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Button, QColor(40, 40, 40));
    QApplication::setPalette(dark);
    auto window = Fixture::openWindow(Fixture::runDraws(0.75, 21));
    // Restored before the assertion, so a failed open cannot leave the dark palette in place for
    // later tests.
    QApplication::setPalette(original);
    ASSERT_NE(window, nullptr);
    // A sample of labels, buttons and an option, all painted on fixed colours.
    for (const char *name : { "Label1(0)", "Label1(2)", "Command1(0)", "Command2(0)", "Option1(0)" }) {
        QWidget *widget = control<QWidget>(*window, QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->palette().color(widget->foregroundRole()), QColor(Qt::black)) << name;
        // ButtonText is checked as well as the foreground role, since a control may draw its text
        // with either.
        EXPECT_EQ(widget->palette().color(QPalette::ButtonText), QColor(Qt::black)) << name;
    }
}

// What a dark desktop theme gives the program: light text on dark grounds,
// in every role a control may draw with.
QPalette darkScheme()
{
    // Light colours for every text and light role, dark for every ground and shade, and an orange
    // highlight.
    QPalette dark;
    for (const auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText,
             QPalette::HighlightedText, QPalette::Light, QPalette::Midlight })
        dark.setColor(role, QColor(230, 230, 230));
    for (const auto role : { QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase,
             QPalette::Mid, QPalette::Dark, QPalette::Shadow })
        dark.setColor(role, QColor(35, 35, 35));
    dark.setColor(QPalette::Highlight, QColor(250, 140, 40));
    return dark;
}

// One look at one option: pupil acts on the window, then option says which option is grabbed.
struct OptionLookRow
{
    const char *name;
    std::function<void(QuizWindow &)> pupil;
    int option;
};

class OptionUnderADarkScheme : public ::testing::TestWithParam<OptionLookRow>
{
protected:
    // The option of the row as a pupil sees it, under the application's
    // present palette.
    static QImage look(const OptionLookRow &row)
    {
        // Opens a new window for each look, so the palette in force at that moment is the one it
        // starts under.
        auto window = Fixture::openWindow(Fixture::runDraws(0.75, 21));
        // A null image here makes the test's null and size assertions fail instead of crashing.
        if (!window)
            return {};
        row.pupil(*window);
        return control<QWidget>(*window, u"Option1(%1)"_s.arg(row.option))->grab().toImage();
    }
};

// The options keep the program's own colours, as the rest of the window
// does: the circle is not filled dark, the chosen one's dot not drawn light.
TEST_P(OptionUnderADarkScheme, LooksAsUnderTheLightOne)
{
    // The light look is taken first under the present palette, then the same row again under the
    // dark scheme.
    const QImage light = look(GetParam());
    const QPalette original = QApplication::palette();
    QApplication::setPalette(darkScheme());
    const QImage dark = look(GetParam());
    // Restored before the assertions, so a failure cannot leave the dark scheme in force.
    QApplication::setPalette(original);
    ASSERT_FALSE(light.isNull());
    ASSERT_EQ(dark.size(), light.size());
    // Any differing pixel fails; the count is printed against the total.
    int differing = 0;
    for (int y = 0; y < light.height(); ++y) {
        for (int x = 0; x < light.width(); ++x)
            differing += dark.pixel(x, y) != light.pixel(x, y);
    }
    EXPECT_EQ(differing, 0) << "of " << light.width() * light.height() << " pixels";
}

// Makes an action that clicks the option with the given index, so rows can chain several such
// clicks.
const auto chooseOption = [](int option) {
    return [option](
               QuizWindow &window) { click(control<QAbstractButton>(window, u"Option1(%1)"_s.arg(option))); };
};

// Looks covered: untouched, chosen, chosen then deselected by another choice, and chosen then
// marked in review. Per the fixture comment, option 2 is where this run's key stands, so it is
// marked right.
INSTANTIATE_TEST_SUITE_P(Rows, OptionUnderADarkScheme,
    ::testing::Values(OptionLookRow { "NotChosen", [](QuizWindow &) {}, 0 },
        OptionLookRow { "Chosen", chooseOption(2), 2 },
        OptionLookRow { "ChosenThenAnother",
            [](QuizWindow &window) {
                chooseOption(2)(window);
                chooseOption(1)(window);
            },
            2 },
        OptionLookRow { "MarkedRightInReview",
            [](QuizWindow &window) {
                chooseOption(2)(window);
                click(control<QAbstractButton>(window, u"Command2(0)"_s));
            },
            2 },
        OptionLookRow { "MarkedWrongInReview",
            [](QuizWindow &window) {
                chooseOption(0)(window);
                click(control<QAbstractButton>(window, u"Command2(0)"_s));
            },
            0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QuizWindowTest, ClientAreaHasTheDesignSizeAndCannotBeResized)
{
    // Equal minimum and maximum sizes are what stop the window from being resized.
    EXPECT_EQ(window->centralWidget()->size(), QSize(727, 463));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // kWindowBlue is given as BGR like every other fixed colour.
    EXPECT_EQ(window->palette().color(QPalette::Window), fromBgr(kWindowBlue));
}

TEST_F(QuizWindowTest, TitleBarHasNoButtons)
{
    const Qt::WindowFlags flags = window->windowFlags();
    // CustomizeWindowHint with only the title hint asks for a title bar without its system
    // buttons.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType hint : { Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
             Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint })
        EXPECT_FALSE(flags.testFlag(hint)) << hint;
    EXPECT_EQ(window->windowTitle(), u"www.velt.example    ВЕЛТ - Морвалит"_s);
}

TEST_F(QuizWindowTest, WindowIconHasBothSizes)
{
    const QIcon icon = window->windowIcon();
    // availableSizes lists both sizes, 32 first and then 16.
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({ QSize(32, 32), QSize(16, 16) }));
}

TEST_F(QuizWindowTest, WindowFontIsTimesNewRomanDrawnWithLiberationSerif)
{
    EXPECT_EQ(window->font().family(), u"Times New Roman"_s);
    EXPECT_EQ(window->font().pointSize(), 12);
    // QFontInfo reports the family actually resolved, which differs from the requested family.
    EXPECT_EQ(QFontInfo(find("Text2(0)")->font()).family(), u"Liberation Serif"_s);
}

TEST_F(QuizWindowTest, ShapesTakeFractionalTwips)
{
    auto *shape = find<EllipseShape>("Shape1(0)");
    shape->setLeftTwips(240);
    shape->setWidthTwips(2555.95);
    // 240 to 2795.95 twips is 16 to 186.4 pixels: the widget covers them all.
    EXPECT_EQ(shape->x(), 16);
    EXPECT_GE(shape->x() + shape->width(), 187);
    // Each shape is painted in its own colour; the narrow done parts are
    // widened first, so that their middle is not their outline.
    const std::pair<const char *, quint32> colours[] = { { "Shape1(0)", kGreen }, { "Shape1(1)", kCyan },
        { "Shape2(0)", kOrange }, { "Shape2(1)", kYellow } };
    for (const auto &[name, colour] : colours) {
        auto *painted = find<EllipseShape>(name);
        // 1500 twips is 100 pixels, wide enough for the middle to be fill rather than outline.
        painted->setWidthTwips(1500);
        EXPECT_EQ(paintedMiddle(painted), fromBgr(colour)) << name;
    }
}

TEST_F(QuizWindowTest, InfoBoxHoldsTheHelpTextAndTheFocus)
{
    const QString help = find<TextBox>("Text1(0)")->text();
    EXPECT_TRUE(help.startsWith(u"Това е  Морвалит - тест с избор само на един отговор.\r\n"_s));
    EXPECT_TRUE(help.endsWith(u" - не се оцветява нито един радиобутон, ако не е въведен отговор.\r\n"_s));
    // The help text holds 25 CRLF pairs.
    EXPECT_EQ(help.count(u"\r\n"_s), 25);
    // The help box, not any answer control, has focus when the window opens.
    EXPECT_EQ(window->focusWidget(), find("Text1(0)"));
}

TEST_F(QuizWindowTest, FocusMovesInTheDesignOrder)
{
    // The order over every control that can take the focus, hidden ones
    // included; Qt skips those that are hidden or disabled.
    QList<QWidget *> expected;
    for (const char *name : { "Text1(0)", "Text1(1)", "Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)",
             "Text2(4)", "Text2(6)", "Option1(0)", "Option1(1)", "Option1(2)", "Option1(3)", "Command1(0)",
             "Command1(1)", "Command2(0)", "Command2(1)", "Command2(2)", "Text2(5)", "Option1(4)" })
        expected << find(name);
    QList<QWidget *> chain;
    // Walks the focus chain from Text1(0) and keeps only the listed widgets, in the order met.
    QWidget *widget = expected.first();
    do {
        if (expected.contains(widget))
            chain << widget;
        widget = widget->nextInFocusChain();
    } while (widget != expected.first() && chain.size() < expected.size());
    EXPECT_EQ(chain, expected);
}

// A Tab round through a question meets each answer once, as its option;
// the answer boxes still take the focus from a click.
TEST_F(QuizWindowTest, ATabRoundMeetsEachAnswerOnce)
{
    QWidget *start = find("Text1(0)");
    // The focus starts on the help box, which is also where a full round must end.
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget *> stops;
    do {
        // Each Tab goes to whichever widget holds focus now. The cap of 40 presses ends the loop
        // if the round never returns.
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        stops << window->focusWidget();
    } while (window->focusWidget() != start && stops.size() < 40);
    ASSERT_EQ(stops.last(), start);
    // No answer box is a Tab stop; each answer is met through its option.
    for (int box = 1; box <= 5; ++box)
        EXPECT_FALSE(stops.contains(find(u"Text2(%1)"_s.arg(box).toLatin1().constData()))) << box;
    // Each of the four visible options is met exactly once.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(stops.count(option(index)), 1) << index;

    // A click still gives focus to an answer box that Tab skips.
    QTest::mouseClick(find("Text2(2)"), Qt::LeftButton);
    EXPECT_EQ(window->focusWidget(), find("Text2(2)"));
}

TEST_F(QuizWindowTest, MenuBarHasExitAndAuthorOnly)
{
    const QList<QAction *> actions = window->menuBar()->actions();
    // Exactly two top-level actions, with neither submenu nor shortcut.
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions.at(0)->text(), u"Изход"_s);
    EXPECT_EQ(actions.at(0)->objectName(), u"izhod(0)"_s);
    EXPECT_EQ(actions.at(1)->text(), u"Автор"_s);
    EXPECT_EQ(actions.at(1)->objectName(), u"autor"_s);
    for (QAction *action : actions) {
        EXPECT_EQ(action->menu(), nullptr);
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
}

TEST_F(QuizWindowTest, ExitEndsTheEventLoopWithStatusZeroAndIgnoresQueuedInput)
{
    // A zero-time single shot runs once exec() has started the loop; the clicks follow Exit in the
    // same call.
    QTimer::singleShot(0, window.get(), [this] {
        window->findChild<QAction *>(u"izhod(0)"_s)->trigger();
        click(option(1));
        click(button("Command1(0)"));
        click(button("Command2(0)"));
    });
    // exec() must return 0, which Exit provides.
    EXPECT_EQ(QApplication::exec(), 0);
    // Nothing after Exit may reach the session: no answer, no move, no Review.
    EXPECT_EQ(window->session().run().answeredCount, 0);
    EXPECT_EQ(window->session().run().currentPos, 0);
    EXPECT_EQ(window->session().mode(), QuizSession::Mode::Test);
}

TEST_F(QuizWindowTest, ClosingTheWindowEndsTheProgramAsExitDoes)
{
    // Closing through QWidget::close must end the loop with 0, as Exit does.
    QTimer::singleShot(0, window.get(), &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace

} // namespace Velt
