#include "quiz_window/quizwindow.h"

#include "quiz_window/accessibility.h"
#include "quiz_window/announcer.h"
#include "quiz_window/colours.h"
#include "quiz_window/controlnames.h"
#include "quiz_window/controls.h"
#include "quiz_window/ellipseshape.h"
#include "quiz_window/focusmarker.h"
#include "quiz_window/keyboardaccess.h"
#include "quiz_window/optionbutton.h"
#include "quiz_window/textbox.h"
#include "run/layout.h"
#include "run/quizsession.h"
#include "run/spokentexts.h"
#include "run/texts.h"
#include "run/twips.h"
#include "run/windowfont.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {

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

// Qt tells assistive tools of every name it is given, changed or not; a
// screen reader would then read the whole window again after each click.
void setSpokenName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void setSpokenDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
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
    setFont(windowFont());
    Controls::setBackColour(this, kWindowBlue);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/velt-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/velt-16.png"), QSize(16, 16));
    setWindowIcon(icon);
    installAccessibility();

    createControls();
    createMenu();
    connectControls();
    setTabOrder();
    nameControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new FocusMarker(this);
    new KeyboardAccess(this,
        { { m_optionButtons[0], m_optionButtons[1], m_optionButtons[2], m_optionButtons[3],
              m_optionButtons[4] },
            m_forwardButton, m_backButton, m_reviewForwardButton, m_reviewBackButton });

    render();
    m_infoBox->setFocus();
}

QuizWindow::~QuizWindow() = default;

void QuizWindow::createControls()
{
    using namespace Layout;
    using Controls::button;
    using Controls::label;
    using Controls::textBox;

    auto *client = new QWidget(this);
    client->setFixedSize(twipsRect(0, 0, kClientWidth, kClientHeight).size());
    setCentralWidget(client);

    m_titleLabel = named(label(client, kLightOrange, Qt::AlignHCenter, kTitle), DesignName::titleLabel);
    m_forwardButton
        = named(button(client, QStringLiteral("Напред"), kOrange, kForward), DesignName::forwardButton);
    m_backButton = named(button(client, QStringLiteral("Назад"), kDarkOrange, kBack), DesignName::backButton);
    m_reviewForwardButton = named(button(client, QStringLiteral("Напред"), kLightBlue, kReviewForward),
        DesignName::reviewForwardButton);
    m_reviewBackButton = named(
        button(client, QStringLiteral("Назад"), kLightBlue, kReviewBack), DesignName::reviewBackButton);

    m_questionBox = named(textBox(client, kQuestionBox), DesignName::questionBox);
    for (int box = 0; box < 5; ++box)
        m_answerBoxes[box] = named(textBox(client, kAnswerBoxes[box]), DesignName::answerBoxes, box + 1);

    // The frame's caption is never shown: it is only a borderless group.
    m_optionFrame = named(Controls::colourBox(client, kLightBlue, kOptionFrame), DesignName::optionFrame);
    const QString letters = QStringLiteral("ABCDE");
    m_optionGroup = new QButtonGroup(this);
    for (int option = 0; option < 5; ++option) {
        m_optionButtons[option]
            = named(Controls::option(
                        m_optionFrame, QStringLiteral("Отговор ") + letters.at(option), kOptions[option]),
                DesignName::optionButtons, option);
        m_optionGroup->addButton(m_optionButtons[option], option);
    }

    m_chosenAnswerLabel = named(
        label(client, kLightOrange, Qt::AlignLeft, kChosenAnswerLabel), DesignName::chosenAnswerLabel);
    m_chosenAnswerLabel->setText(QStringLiteral("Въведен отговор: "));
    m_indicatorStrip = named(Controls::colourBox(client, kRed, kIndicatorStrip), DesignName::indicatorStrip);
    m_phraseBox = named(textBox(client, kPhraseBox), DesignName::phraseBox);

    m_positionBar = { named(new EllipseShape(kPositionBar[0], kGreen, client), DesignName::positionBar, 0),
        named(new EllipseShape(kPositionBar[1], kCyan, client), DesignName::positionBar, 1) };
    m_answeredBar = { named(new EllipseShape(kAnsweredBar[0], kOrange, client), DesignName::answeredBar, 0),
        named(new EllipseShape(kAnsweredBar[1], kYellow, client), DesignName::answeredBar, 1) };

    m_evaluateButton = named(
        button(client, QStringLiteral("Оценяване"), kLightBlue, kEvaluate), DesignName::evaluateButton);
    m_answeredCountLabel = named(
        label(client, kLightOrange, Qt::AlignLeft, kAnsweredCountLabel), DesignName::answeredCountLabel);
    m_guessVerdictLabel = named(
        label(client, kLightOrange, Qt::AlignLeft, kGuessVerdictLabel), DesignName::guessVerdictLabel);
    m_resultLabel = named(label(client, kLightOrange, Qt::AlignLeft, kResultLabel), DesignName::resultLabel);

    // The figure box shows a figure at its natural size from the top left
    // corner; what does not fit is cut off, never scaled.
    m_figureBox = named(new QLabel(client), DesignName::figureBox);
    m_figureBox->setGeometry(twipsRect(kFigureBox));
    m_figureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_figureBox->setAutoFillBackground(true);

    m_infoBox = named(textBox(client, kInfoBox), DesignName::infoBox);
    m_spareNoteBox = named(textBox(client, kSpareNoteBox), DesignName::spareNoteBox);
    m_announcer = new Announcer(client);
    m_spareNoteBox->setText(QStringLiteral("list1(1) - верните отговори\r\n"));
    m_spareNoteBox->hide();
}

void QuizWindow::createMenu()
{
    m_exitAction = menuBar()->addAction(QStringLiteral("Изход"));
    m_exitAction->setObjectName(QString::fromLatin1(DesignName::exitAction));
    connect(m_exitAction, &QAction::triggered, this, &QuizWindow::exitProgram);
    m_authorAction = menuBar()->addAction(QStringLiteral("Автор"));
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

void QuizWindow::setTabOrder()
{
    // Each answer is one stop: its option, whose name carries the answer.
    // The answer boxes keep their place in the order, but Tab passes them by.
    for (TextBox *box : m_answerBoxes)
        box->setFocusPolicy(Qt::ClickFocus);
    const QList<QWidget *> order = { m_infoBox, m_spareNoteBox, m_questionBox, m_answerBoxes[0],
        m_answerBoxes[1], m_answerBoxes[2], m_answerBoxes[3], m_phraseBox, m_optionButtons[0],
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
    m_questionBox->setAccessibleName(QStringLiteral("Въпрос"));
    const QString letters = QStringLiteral("ABCDE");
    for (std::size_t box = 0; box < m_answerBoxes.size(); ++box)
        m_answerBoxes[box]->setAccessibleName(QStringLiteral("Отговор ") + letters.at(box));
    m_phraseBox->setAccessibleName(QStringLiteral("Фраза с избрания отговор"));
    m_infoBox->setAccessibleName(QStringLiteral("Информация и обяснения"));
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
    for (std::size_t box = 0; box < m_answerBoxes.size(); ++box) {
        m_answerBoxes[box]->setText(screen.answers[box].text);
        m_answerBoxes[box]->setVisible(screen.answers[box].shown);
    }
    setSpokenName(m_optionFrame, screen.spokenOptionGroup);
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
    // Converting a figure to a pixmap costs more than a whole step of the
    // test, so it happens only when another figure is shown.
    if (screen.figure.cacheKey() != m_figureKey) {
        m_figureKey = screen.figure.cacheKey();
        if (screen.figure.isNull())
            m_figureBox->clear();
        else
            m_figureBox->setPixmap(QPixmap::fromImage(screen.figure));
    }
    setSpokenName(m_figureBox, screen.figureText);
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

void QuizWindow::centreOnScreen()
{
    // The fixed size applies only once the layout has run, and the frame is
    // known only once the platform has a window for it.
    layout()->activate();
    winId();
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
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
