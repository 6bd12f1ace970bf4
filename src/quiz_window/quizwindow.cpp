// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/quizwindow.h"

#include "quiz_session/layout.h"
#include "quiz_session/quizsession.h"
#include "quiz_session/spokentexts.h"
#include "quiz_session/texts.h"
#include "quiz_session/twips.h"
#include "quiz_session/windowfont.h"
#include "quiz_window/accessibility.h"
#include "quiz_window/announcer.h"
#include "quiz_window/bgrcolour.h"
#include "quiz_window/controlnames.h"
#include "quiz_window/controls.h"
#include "quiz_window/ellipseshape.h"
#include "quiz_window/focusmarker.h"
#include "quiz_window/keyboardaccess.h"
#include "quiz_window/optionbutton.h"
#include "quiz_window/textbox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Below half the designed size the captions could not be read: the window
// then keeps that size and shows its top left corner, where Exit is.
constexpr double kSmallestFit = 0.5;
// Room for the title bar and borders that a window manager adds once the
// window is shown: until then the platform cannot tell their size. Only a
// window that has to be drawn smaller leaves it, for one that fits has room
// to spare.
constexpr QSize kUnknownFrame(8, 40);

template<typename Widget> Widget *named(Widget *widget, const char *designName, int index = -1)
{
    const QString name = QString::fromLatin1(designName);
    widget->setObjectName(index < 0 ? name : name.arg(index));
    return widget;
}

void placeBar(
    const std::array<EllipseShape *, 2> &bar, const ProgressBars::Geometry &geometry, const QString &spoken)
{
    bar[0]->setLeftTwips(geometry.doneLeft);
    bar[0]->setWidthTwips(geometry.doneWidth);
    bar[1]->setLeftTwips(geometry.restLeft);
    bar[1]->setWidthTwips(geometry.restWidth);
    bar[0]->setSpokenText(spoken);
}

// The fit that brings the client area into room, pixels wide and high.
double fitInto(const QSize &room)
{
    return std::clamp(std::min(room.width() * kTwipsPerPixel / Layout::kClientWidth,
                          room.height() * kTwipsPerPixel / Layout::kClientHeight),
        kSmallestFit, TwipsScale::kDesignedSize);
}

// The face and size the layout was measured with. A window drawn smaller
// takes whole pixels rounded down, so that no caption grows wider than its
// control, which shrank by the fit exactly.
QFont scaledWindowFont(const TwipsScale &scale)
{
    QFont font = windowFont();
    if (scale.fit() < TwipsScale::kDesignedSize)
        font.setPixelSize(static_cast<int>(std::floor(QFontInfo(font).pixelSize() * scale.fit())));
    return font;
}

} // namespace

QuizWindow::QuizWindow(std::unique_ptr<QuizSession> session, QWidget *parent)
    : QMainWindow(parent)
    , m_session(std::move(session))
{
    setObjectName(QString::fromLatin1(DesignName::window));
    setWindowTitle(windowCaption());
    // A title bar without a window menu, minimise, maximise or close button:
    // the menu's Exit is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(scaledWindowFont(m_scale));
    Controls::setBackColour(this, kWindowBlue);
    QIcon icon;
    icon.addFile(u":/icons/velt-32.png"_s, QSize(32, 32));
    icon.addFile(u":/icons/velt-16.png"_s, QSize(16, 16));
    setWindowIcon(icon);
    installAccessibility();

    createControls();
    placeControls();
    createMenu();
    connectControls();
    orderFocus();
    nameControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new FocusMarker(this);
    new KeyboardAccess(this,
        { { m_optionButtons[0], m_optionButtons[1], m_optionButtons[2], m_optionButtons[3],
              m_optionButtons[4] },
            m_optionFrame, m_forwardButton, m_backButton, m_reviewForwardButton, m_reviewBackButton });

    render();
    m_infoBox->setFocus();
}

QuizWindow::~QuizWindow() = default;

void QuizWindow::createControls()
{
    using Controls::button;
    using Controls::label;

    auto *client = new QWidget(this);
    setCentralWidget(client);

    m_titleLabel = named(label(client, kLightOrange, Qt::AlignHCenter), DesignName::titleLabel);
    m_forwardButton = named(button(client, u"Напред"_s, kOrange), DesignName::forwardButton);
    m_backButton = named(button(client, u"Назад"_s, kDarkOrange), DesignName::backButton);
    m_reviewForwardButton = named(button(client, u"Напред"_s, kLightBlue), DesignName::reviewForwardButton);
    m_reviewBackButton = named(button(client, u"Назад"_s, kLightBlue), DesignName::reviewBackButton);

    m_questionBox = named(new TextBox(client), DesignName::questionBox);
    for (std::size_t box = 0; box < m_answerBoxes.size(); ++box)
        m_answerBoxes[box] = named(new TextBox(client), DesignName::answerBoxes, static_cast<int>(box) + 1);

    // The frame's caption is never shown: it is only a borderless group.
    // The keys leave the focus on it, outside the Tab chain.
    m_optionFrame = named(Controls::colourBox(client, kLightBlue), DesignName::optionFrame);
    m_optionFrame->setFocusPolicy(Qt::ClickFocus);
    m_optionGroup = new QButtonGroup(this);
    for (int option = 0; option < static_cast<int>(m_optionButtons.size()); ++option) {
        m_optionButtons[option] = named(
            Controls::option(m_optionFrame, optionCaption(option)), DesignName::optionButtons, option);
        m_optionGroup->addButton(m_optionButtons[option], option);
    }

    m_chosenAnswerLabel = named(label(client, kLightOrange, Qt::AlignLeft), DesignName::chosenAnswerLabel);
    m_chosenAnswerLabel->setText(u"Въведен отговор: "_s);
    m_indicatorStrip = named(Controls::colourBox(client, kRed), DesignName::indicatorStrip);
    m_phraseBox = named(new TextBox(client), DesignName::phraseBox);

    m_positionBar
        = { named(new EllipseShape(Layout::kPositionBar[0], kGreen, client), DesignName::positionBar, 0),
              named(new EllipseShape(Layout::kPositionBar[1], kCyan, client), DesignName::positionBar, 1) };
    m_answeredBar
        = { named(new EllipseShape(Layout::kAnsweredBar[0], kOrange, client), DesignName::answeredBar, 0),
              named(new EllipseShape(Layout::kAnsweredBar[1], kYellow, client), DesignName::answeredBar, 1) };

    m_evaluateButton = named(button(client, u"Оценяване"_s, kLightBlue), DesignName::evaluateButton);
    m_answeredCountLabel = named(label(client, kLightOrange, Qt::AlignLeft), DesignName::answeredCountLabel);
    m_guessVerdictLabel = named(label(client, kLightOrange, Qt::AlignLeft), DesignName::guessVerdictLabel);
    m_resultLabel = named(label(client, kLightOrange, Qt::AlignLeft), DesignName::resultLabel);

    m_figureBox = named(new QLabel(client), DesignName::figureBox);
    m_figureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_figureBox->setAutoFillBackground(true);

    m_infoBox = named(new TextBox(client), DesignName::infoBox);
    m_spareNoteBox = named(new TextBox(client), DesignName::spareNoteBox);
    m_announcer = new Announcer(client);
    m_spareNoteBox->setText(u"list1(1) - верните отговори\r\n"_s);
    m_spareNoteBox->hide();
}

void QuizWindow::placeControls()
{
    using namespace Layout;
    const auto place
        = [this](QWidget *control, const Twips &twips) { control->setGeometry(m_scale.rect(twips)); };

    centralWidget()->setFixedSize(m_scale.rect(0, 0, kClientWidth, kClientHeight).size());
    place(m_titleLabel, kTitle);
    place(m_forwardButton, kForward);
    place(m_backButton, kBack);
    place(m_reviewForwardButton, kReviewForward);
    place(m_reviewBackButton, kReviewBack);
    place(m_questionBox, kQuestionBox);
    place(m_optionFrame, kOptionFrame);
    placeAnswerRow();
    place(m_chosenAnswerLabel, kChosenAnswerLabel);
    place(m_indicatorStrip, kIndicatorStrip);
    place(m_phraseBox, kPhraseBox);
    for (const auto &bar : { m_positionBar, m_answeredBar }) {
        for (EllipseShape *shape : bar)
            shape->setScale(m_scale);
    }
    place(m_evaluateButton, kEvaluate);
    place(m_answeredCountLabel, kAnsweredCountLabel);
    place(m_guessVerdictLabel, kGuessVerdictLabel);
    place(m_resultLabel, kResultLabel);
    place(m_figureBox, kFigureBox);
    place(m_infoBox, kInfoBox);
    place(m_spareNoteBox, kSpareNoteBox);
}

void QuizWindow::placeAnswerRow()
{
    m_placedAnswerRow = m_session->screen().answerRow;
    for (std::size_t box = 0; box < m_answerBoxes.size(); ++box)
        m_answerBoxes[box]->setGeometry(m_scale.rect(m_placedAnswerRow.boxes[box]));
    for (std::size_t option = 0; option < m_optionButtons.size(); ++option)
        m_optionButtons[option]->setGeometry(m_scale.rect(m_placedAnswerRow.options[option]));
}

void QuizWindow::createMenu()
{
    m_exitAction = menuBar()->addAction(u"Изход"_s);
    m_exitAction->setObjectName(QString::fromLatin1(DesignName::exitAction));
    connect(m_exitAction, &QAction::triggered, this, &QuizWindow::exitProgram);
    m_authorAction = menuBar()->addAction(u"Автор"_s);
    m_authorAction->setObjectName(QString::fromLatin1(DesignName::authorAction));
    connect(m_authorAction, &QAction::triggered, this, [this] { operate(&QuizSession::showAuthor); });
}

void QuizWindow::connectControls()
{
    connect(m_forwardButton, &QPushButton::clicked, this, [this] { operate(&QuizSession::forward); });
    connect(m_backButton, &QPushButton::clicked, this, [this] { operate(&QuizSession::back); });
    connect(m_evaluateButton, &QPushButton::clicked, this, [this] { operate(&QuizSession::evaluate); });
    connect(
        m_reviewForwardButton, &QPushButton::clicked, this, [this] { operate(&QuizSession::reviewForward); });
    connect(m_reviewBackButton, &QPushButton::clicked, this, [this] { operate(&QuizSession::reviewBack); });
    // A click on the option already selected counts too: it is answered again.
    connect(m_optionGroup, &QButtonGroup::idClicked, this,
        [this](int option) { operate([option](QuizSession &session) { session.answer(option); }); });
}

void QuizWindow::orderFocus()
{
    // Each answer is one stop: its option, whose name carries the answer.
    // The answer boxes keep their place in the order, but Tab passes them by.
    for (TextBox *box : m_answerBoxes)
        box->setFocusPolicy(Qt::ClickFocus);
    const QList<QWidget *> order = { m_infoBox, m_spareNoteBox, m_questionBox, m_answerBoxes[0],
        m_answerBoxes[1], m_answerBoxes[2], m_answerBoxes[3], m_phraseBox, m_optionFrame, m_optionButtons[0],
        m_optionButtons[1], m_optionButtons[2], m_optionButtons[3], m_forwardButton, m_backButton,
        m_evaluateButton, m_reviewForwardButton, m_reviewBackButton, m_answerBoxes[4], m_optionButtons[4] };
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Labels and buttons are read by their captions; the boxes by what they are
// for. What changes with the question is drawn from the screen in render().
void QuizWindow::nameControls()
{
    setAccessibleDescription(SpokenTexts::keys());
    m_questionBox->setAccessibleName(u"Въпрос"_s);
    m_optionFrame->setAccessibleName(SpokenTexts::optionGroupName());
    for (std::size_t box = 0; box < m_answerBoxes.size(); ++box)
        m_answerBoxes[box]->setAccessibleName(optionCaption(static_cast<int>(box)));
    m_phraseBox->setAccessibleName(u"Фраза с избрания отговор"_s);
    m_infoBox->setAccessibleName(u"Информация и обяснения"_s);
}

template<typename Operation> void QuizWindow::operate(Operation operation)
{
    if (m_ending)
        return;
    std::invoke(operation, *m_session);
    render();
}

void QuizWindow::render()
{
    const QuizScreen &screen = m_session->screen();
    m_titleLabel->setText(screen.title);
    m_questionBox->setText(screen.question);
    setSpokenDescription(m_questionBox, screen.spokenFigure);
    // Before the answers are set, so that a box lays its text out once, at
    // the width it shows it in.
    if (screen.answerRow != m_placedAnswerRow)
        placeAnswerRow();
    for (std::size_t box = 0; box < m_answerBoxes.size(); ++box) {
        m_answerBoxes[box]->setText(screen.answers[box].text);
        m_answerBoxes[box]->setVisible(screen.answers[box].shown);
    }
    renderOptions();
    Controls::setBackColour(m_indicatorStrip, screen.stripColour);
    setSpokenName(m_indicatorStrip, screen.spokenStrip);
    placeBar(m_positionBar, screen.positionBar, screen.spokenPosition);
    placeBar(m_answeredBar, screen.answeredBar, screen.spokenAnswered);
    m_answeredCountLabel->setText(screen.answeredCaption);
    m_resultLabel->setText(screen.resultCaption);
    m_guessVerdictLabel->setText(screen.verdictCaption);
    m_guessVerdictLabel->setVisible(screen.verdictShown);
    m_forwardButton->setVisible(screen.testButtonsShown);
    m_backButton->setVisible(screen.testButtonsShown);
    m_reviewForwardButton->setVisible(screen.reviewButtonsShown);
    m_reviewBackButton->setVisible(screen.reviewButtonsShown);
    // The result takes the focus before Evaluate lets it go, or the focus
    // would pass through the next control first and be spoken there.
    setSpokenName(m_resultLabel, screen.spokenResult);
    if (screen.resultFocused)
        m_resultLabel->setFocus(Qt::OtherFocusReason);
    m_evaluateButton->setEnabled(screen.evaluateEnabled);
    m_phraseBox->setText(screen.phrase);
    m_phraseBox->setVisible(screen.phraseShown);
    m_infoBox->setText(screen.info);
    setSpokenDescription(m_infoBox, screen.spokenInfo);
    // Converting a figure to a pixmap costs more than a whole step of the
    // test, so it happens only when another figure is shown.
    if (screen.figure.cacheKey() != m_figureKey) {
        m_figureKey = screen.figure.cacheKey();
        showFigure(screen.figure);
    }
    setSpokenName(m_figureBox, screen.spokenFigure);
    if (!screen.announcement.isEmpty())
        m_announcer->announce(screen.announcement);
}

void QuizWindow::renderOptions()
{
    const QuizScreen &screen = m_session->screen();
    // An exclusive group keeps one option checked; clearing them all, as a
    // position without an answer needs, lifts that for a moment. Neither
    // runs the answer, which only a click does.
    m_optionGroup->setExclusive(false);
    for (std::size_t option = 0; option < m_optionButtons.size(); ++option)
        m_optionButtons[option]->setChecked(screen.options[option].selected);
    m_optionGroup->setExclusive(true);
    for (std::size_t option = 0; option < m_optionButtons.size(); ++option) {
        OptionButton *button = m_optionButtons[option];
        const QuizScreen::Option &shown = screen.options[option];
        // An option that cannot answer any more stays in the Tab chain, for a
        // screen reader to read its answer and mark.
        button->setAnswerable(shown.enabled);
        Controls::setBackColour(button, shown.back);
        button->setMark(shown.mark);
        setSpokenName(button, shown.spokenName);
        setSpokenDescription(button, shown.spokenDescription);
        button->setVisible(shown.shown);
    }
}

void QuizWindow::showFigure(const QImage &figure)
{
    // The figure box shows a figure from its top left corner at the size the
    // window is drawn in; what does not fit is cut off. A figure drawn
    // smaller is scaled to the screen's own pixels, so that a screen at
    // scale 2 shows it as sharp as it can.
    if (figure.isNull()) {
        m_figureBox->clear();
    } else if (m_scale.fit() == TwipsScale::kDesignedSize) {
        m_figureBox->setPixmap(QPixmap::fromImage(figure));
    } else {
        const qreal pixelRatio = devicePixelRatioF();
        QImage shown = figure.scaled(
            figure.size() * (m_scale.fit() * pixelRatio), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(pixelRatio);
        m_figureBox->setPixmap(QPixmap::fromImage(shown));
    }
}

void QuizWindow::setFit(double fit)
{
    if (fit == m_scale.fit())
        return;
    m_scale = TwipsScale(fit);
    setFont(scaledWindowFont(m_scale));
    placeControls();
    showFigure(m_session->screen().figure);
    layout()->activate();
}

void QuizWindow::centreOnScreen()
{
    if (const QScreen *screen = this->screen())
        placeWithin(screen->availableGeometry());
}

void QuizWindow::placeWithin(const QRect &area)
{
    // The fixed size applies only once the layout has run, and the frame is
    // known only once the platform has a window for it.
    layout()->activate();
    winId();
    // The frame keeps its size and the menu bar shrinks with the font, so the
    // client area fits into what they leave of the area now.
    const QSize around = frameGeometry().size() - centralWidget()->size();
    const bool shrinks = fitInto(area.size() - around) < TwipsScale::kDesignedSize;
    const QSize unknownFrame = shrinks && frameGeometry() == geometry() ? kUnknownFrame : QSize(0, 0);
    setFit(fitInto(area.size() - around - unknownFrame));
    // The window's position is that of its frame's top left corner.
    QRect placed(frameGeometry().topLeft(), frameGeometry().size() + unknownFrame);
    placed.moveCenter(area.center());
    placed.moveTopLeft(QPoint(std::max(placed.left(), area.left()), std::max(placed.top(), area.top())));
    move(placed.topLeft());
}

void QuizWindow::exitProgram()
{
    m_ending = true;
    QCoreApplication::exit(0);
}

void QuizWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    exitProgram();
}

} // namespace Velt
