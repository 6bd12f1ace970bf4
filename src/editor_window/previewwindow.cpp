// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/previewwindow.h"

#include "editor_model/editormodel.h"
#include "editor_model/previewtest.h"
#include "quiz_session/quizsession.h"
#include "quiz_window/controlnames.h"
#include "quiz_window/quizwindow.h"
#include "run/randomsource.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Pauses in typing shorter than this do not rebuild the preview.
constexpr int kFollowDelayMs = 700;

// What a preview's session reads while it lives: the registered test, the
// bank made of it and the random source of its shuffle. A child of the
// pupil's window, it goes after the window's session, which refers to it.
class PreviewRun : public QObject
{
public:
    PreviewRun(PreviewLoad load, QObject *parent)
        : QObject(parent)
        , mount(std::move(load.mount))
        , bank(std::move(load.load.bank))
    {
    }

    std::unique_ptr<MountedTree> mount;
    std::unique_ptr<QuestionBank> bank;
    ClockRandomSource random;
};

QPushButton *reshuffleButton(QWidget *parent)
{
    auto *button = new QPushButton(u"&Ново разбъркване"_s, parent);
    button->setObjectName(u"reshuffle"_s);
    button->setToolTip(u"Започва теста отначало с нов ред на въпросите и отговорите."_s);
    return button;
}

} // namespace

PreviewController::PreviewController(EditorModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    m_followEdits.setSingleShot(true);
    m_followEdits.setInterval(kFollowDelayMs);
    connect(&m_followEdits, &QTimer::timeout, this, [this] { rebuild(false); });
    connect(&m_model, &EditorModel::documentChanged, this, [this] {
        if (m_open)
            m_followEdits.start();
    });
}

PreviewController::~PreviewController()
{
    delete m_quiz;
    delete m_faults;
}

QuizWindow *PreviewController::quizWindow() const
{
    return m_quiz;
}

void PreviewController::open()
{
    m_open = true;
    rebuild(true);
}

void PreviewController::reshuffle()
{
    if (m_open)
        rebuild(true);
}

void PreviewController::close()
{
    m_open = false;
    m_followEdits.stop();
    // Hidden now, so that the editor's window closing last ends the program;
    // deleted later, as the request may come from a control of the window
    // itself.
    for (QWidget *window : { static_cast<QWidget *>(m_quiz.data()), m_faults.data() }) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    m_quiz = nullptr;
    m_faults = nullptr;
}

void PreviewController::rebuild(bool activate)
{
    m_followEdits.stop();
    QWidget *previous = m_quiz.data();
    if (!previous)
        previous = m_faults.data();
    const QPoint place = previous ? previous->pos() : QPoint();

    PreviewLoad load = loadPreview(m_model.bankFile());
    QWidget *shown = nullptr;
    if (load.load.bank) {
        auto *run = new PreviewRun(std::move(load), nullptr);
        auto *quiz = new QuizWindow(std::make_unique<QuizSession>(*run->bank, run->random));
        run->setParent(quiz);
        m_quiz = quiz;
        m_faults = nullptr;
        shown = showQuiz();
    } else {
        m_quiz = nullptr;
        shown = showFaults(load.load.faults);
    }
    shown->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    if (previous) {
        shown->move(place);
        previous->deleteLater();
    } else if (m_quiz) {
        m_quiz->centreOnScreen();
    }
    shown->show();
    if (activate) {
        shown->raise();
        shown->activateWindow();
    }
}

QWidget *PreviewController::showQuiz()
{
    QuizWindow *quiz = m_quiz;
    quiz->setWindowTitle(u"Преглед — %1"_s.arg(quiz->windowTitle()));
    auto *bar = new QToolBar(u"Преглед"_s, quiz);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    QPushButton *button = reshuffleButton(bar);
    connect(button, &QPushButton::clicked, this, &PreviewController::reshuffle);
    bar->addWidget(button);
    auto *note = new QLabel(u"  Така ще вижда теста ученикът."_s, bar);
    bar->addWidget(note);
    quiz->addToolBar(Qt::TopToolBarArea, bar);

    // The pupil's Exit, and closing the window, end the pupil's program; in
    // the editor they end the preview only.
    if (auto *exitAction = quiz->findChild<QAction *>(QString::fromLatin1(DesignName::exitAction))) {
        disconnect(exitAction, &QAction::triggered, quiz, nullptr);
        connect(exitAction, &QAction::triggered, this, &PreviewController::close);
    }
    quiz->installEventFilter(this);
    return quiz;
}

QWidget *PreviewController::showFaults(const QStringList &faults)
{
    auto *window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(u"previewFaults"_s);
    window->setWindowTitle(u"Преглед — тестът има грешки"_s);
    auto *layout = new QVBoxLayout(window);
    auto *intro = new QLabel(u"Ученикът не би могъл да започне теста, защото той има грешки. Поправете ги в "
                             "редактора и прегледът ще се покаже сам."_s,
        window);
    intro->setWordWrap(true);
    auto *list = new QPlainTextEdit(faults.join(u'\n'), window);
    list->setObjectName(u"previewFaultList"_s);
    list->setReadOnly(true);
    // A caret lets a screen reader read the faults line by line.
    list->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    list->setTabChangesFocus(true);
    list->setAccessibleName(u"Грешки в теста"_s);
    intro->setBuddy(list);
    layout->addWidget(intro);
    layout->addWidget(list);
    auto *buttons = new QHBoxLayout;
    QPushButton *again = reshuffleButton(window);
    connect(again, &QPushButton::clicked, this, &PreviewController::reshuffle);
    auto *closeButton = new QPushButton(u"&Затвори"_s, window);
    connect(closeButton, &QPushButton::clicked, this, &PreviewController::close);
    buttons->addWidget(again);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    window->resize(640, 360);
    window->installEventFilter(this);
    m_faults = window;
    list->setFocus();
    return window;
}

bool PreviewController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && (watched == m_quiz || watched == m_faults)) {
        // The pupil's window would end the whole program on closing.
        event->ignore();
        close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Velt
