// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/editorwindow.h"

#include "bank/banklimits.h"
#include "bank/questionbank.h"
#include "editor_model/draftexport.h"
#include "editor_model/moodlefile.h"
#include "editor_model/questionclipboard.h"
#include "editor_model/recenttests.h"
#include "editor_window/fieldwidgets.h"
#include "editor_window/importdialog.h"
#include "editor_window/messagelistbox.h"
#include "editor_window/paperoptionsdialog.h"
#include "editor_window/previewwindow.h"
#include "editor_window/questionlistmodel.h"
#include "editor_window/questionpage.h"
#include "editor_window/testpage.h"
#include "paper/paper.h"
#include "paper/paperpdf.h"
#include "pupil_export/installedplayer.h"
#include "quiz_window/accessibility.h"
#include "quiz_window/announcer.h"
#include "run/randomsource.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The size the window asks for where the screen has room: every field of a
// question without scrolling, on a 1280×720 screen with a panel too.
constexpr QSize kPreferredSize(1240, 660);

// How long the teacher pauses in her typing before the faults that came or
// went are said: a blank typed between two words is a fault for a moment.
constexpr int kFaultPauseMs = 1200;

// The faults told at once; the rest are counted.
constexpr int kToldFaults = 2;

// Where the settings keep the recently opened tests.
const QString kRecentTestsKey = u"recentTests"_s;

// Puts `what` first, then at most kToldFaults messages joined by blanks, then a count of the rest.
// For example, with messages a, b and c it says what + "a b" and adds that one more remains.
QString toldList(const QString &what, const QStringList &messages)
{
    QString said = what + messages.mid(0, kToldFaults).join(u' ');
    if (messages.size() > kToldFaults)
        said += u" И още %1."_s.arg(messages.size() - kToldFaults);
    return said;
}

} // namespace

// The actions are made before the menus that hold them, and the list and pages before
// connectModel. This way the first documentChanged below finds every widget it fills.
EditorWindow::EditorWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_settings(u"velt"_s, u"velt-editor"_s)
    , m_preview(new PreviewController(m_model, this))
{
    // The announcer is a notification to a screen reader only through the
    // window's accessibility factory.
    installAccessibility();
    setObjectName(u"editorWindow"_s);
    createActions();
    createMenus();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *columns = new QHBoxLayout;
    // The list column has stretch 1 against the pages' 4, so the pages get four fifths of any
    // extra width.
    columns->addWidget(createQuestionList(), 1);
    m_pages = new QTabWidget(central);
    m_pages->setObjectName(u"pages"_s);
    m_pages->setAccessibleName(u"Страници на редактора"_s);
    const auto scrolled = [this](QWidget *page) {
        auto *area = new QScrollArea(m_pages);
        area->setWidget(page);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        // Its fields take the focus; the area itself would be a stop
        // without a name.
        area->setFocusPolicy(Qt::NoFocus);
        return area;
    };
    // Both pages share the model and the one CheckedFields, so a single m_checkedFields.refresh
    // reaches the fields on either page.
    m_questionPage = new QuestionPage(m_model, m_checkedFields);
    m_testPage = new TestPage(m_model, m_checkedFields);
    // Tab 0 is the question page and tab 1 the test page; documentChanged, newTest, openFolder and
    // importFigureFile switch between them by these indices.
    m_pages->addTab(scrolled(m_questionPage), u"&Въпросът"_s);
    m_pages->addTab(scrolled(m_testPage), u"&Тестът"_s);
    columns->addWidget(m_pages, 4);
    layout->addLayout(columns);
    m_summary = new QLabel(central);
    m_summary->setObjectName(u"summary"_s);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);
    m_announcer = new Announcer(central);
    setCentralWidget(central);
    // statusBar() creates the status bar on its first call, so tell always has one to write into.
    statusBar();
    connect(m_questionPage, &QuestionPage::told, this, &EditorWindow::tell);

    // One single-shot timer is restarted on every checksChanged, so faults are told only after
    // kFaultPauseMs of quiet. For example, typing that changes the checks every 300 ms is told
    // once, 1200 ms after the last key.
    m_faultPause.setSingleShot(true);
    m_faultPause.setInterval(kFaultPauseMs);
    connect(&m_faultPause, &QTimer::timeout, this, &EditorWindow::tellChangedFaults);

    connectModel();
    // This is run once by hand so that the pages, the list and the checks show the model before
    // the teacher's first edit.
    documentChanged({});
    setWindowTitle(editorWindowTitle(QString()));
    // The window is sized last, once every widget is in place.
    fitScreen();
}

EditorWindow::~EditorWindow()
{
    // The fields go before the model they show, and nothing they do as
    // they go is the teacher's edit.
    disconnect(&m_model, nullptr, this, nullptr);
    // takeCentralWidget gives up ownership, so this delete destroys the pages and the list now.
    // Otherwise they would go in QWidget's destructor, which runs after this class's members, the
    // model among them, are already gone.
    delete takeCentralWidget();
}

// Asks for kPreferredSize, but no more than the screen's free area less a margin. On a 1024×600
// screen with no panel the room is 1008×552, and that is the size given instead of 1240×660.
void EditorWindow::fitScreen()
{
    // screen() can be null before the window is placed; the primary screen is used then, and with
    // no screen at all the preferred size is kept.
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize size = kPreferredSize;
    if (shown) {
        // The frame a window manager adds is not known before the window is
        // shown; this much is left for it.
        const QSize room = shown->availableGeometry().size() - QSize(16, 48);
        size = size.boundedTo(room);
    }
    resize(size);
}

void EditorWindow::createActions()
{
    const auto action = [this](const QString &text, const QKeySequence &keys, const QString &name) {
        auto *made = new QAction(text, this);
        made->setShortcut(keys);
        made->setObjectName(name);
        return made;
    };
    m_newAction = action(u"&Нов тест"_s, QKeySequence::New, u"newTest"_s);
    m_openAction = action(u"&Отвори…"_s, QKeySequence::Open, u"openTest"_s);
    m_saveAction = action(u"&Запази"_s, QKeySequence::Save, u"saveTest"_s);
    m_saveAsAction = action(u"Запази &като…"_s, QKeySequence::SaveAs, u"saveTestAs"_s);
    m_exportAction
        = action(u"Направи &програма за ученика…"_s, QKeySequence(Qt::CTRL | Qt::Key_E), u"exportProgram"_s);
    m_exportPackageAction = action(u"Направи пак&ет за инсталиране (.deb)…"_s,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), u"exportPackage"_s);
    m_importAction = action(u"&Внеси въпроси…"_s, QKeySequence(), u"importQuestions"_s);
    m_importAction->setStatusTip(u"Внася въпроси от файл на Moodle: Moodle XML, GIFT или Aiken."_s);
    m_moodleAction = action(u"Изнеси за &Moodle (XML)…"_s, QKeySequence(), u"exportMoodle"_s);
    m_moodleAction->setStatusTip(u"Записва въпросите на теста като Moodle XML, с чертежите."_s);
    m_giftAction = action(u"Изнеси като &GIFT…"_s, QKeySequence(), u"exportGift"_s);
    m_giftAction->setStatusTip(u"Записва въпросите на теста като GIFT, без чертежите."_s);
    m_printAction = action(u"Пе&чат…"_s, QKeySequence::Print, u"printTest"_s);
    m_pdfAction
        = action(u"Запази като P&DF…"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), u"savePdf"_s);
    m_exitAction = action(u"&Изход"_s, QKeySequence::Quit, u"exit"_s);
    m_previewAction = action(u"&Преглед като ученик"_s, QKeySequence(Qt::Key_F5), u"preview"_s);
    m_previewAction->setStatusTip(u"Показва теста в прозореца на ученика, както е в редактора."_s);

    // The undo and redo actions come from the model's undo stack, so their enabled state and text
    // follow the stack with no code here.
    m_undoAction = m_model.undoStack()->createUndoAction(this, u"&Отмени"_s);
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_undoAction->setObjectName(u"undo"_s);
    m_redoAction = m_model.undoStack()->createRedoAction(this, u"&Върни"_s);
    m_redoAction->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    m_redoAction->setObjectName(u"redo"_s);
    m_duplicateAction
        = action(u"&Дублирай въпроса"_s, QKeySequence(Qt::CTRL | Qt::Key_D), u"duplicateQuestion"_s);
    // Copy and paste take questions only where the list has the focus: in a
    // text field the same keys copy and paste its text.
    m_copyAction = action(u"&Копирай въпроса"_s, QKeySequence::Copy, u"copyQuestion"_s);
    m_pasteAction = action(u"&Постави въпроси"_s, QKeySequence::Paste, u"pasteQuestions"_s);
    for (QAction *listOnly : { m_copyAction, m_pasteAction })
        listOnly->setShortcutContext(Qt::WidgetShortcut);
    m_copyAction->setStatusTip(u"Копира въпроса, за да се постави в този или в друг тест."_s);

    connect(m_newAction, &QAction::triggered, this, &EditorWindow::newTest);
    connect(m_openAction, &QAction::triggered, this, &EditorWindow::openWithDialog);
    connect(m_saveAction, &QAction::triggered, this, &EditorWindow::save);
    connect(m_saveAsAction, &QAction::triggered, this, &EditorWindow::saveAs);
    connect(m_exportAction, &QAction::triggered, this, &EditorWindow::exportWithDialog);
    connect(m_exportPackageAction, &QAction::triggered, this, &EditorWindow::exportPackageWithDialog);
    connect(m_importAction, &QAction::triggered, this, &EditorWindow::importWithDialog);
    connect(m_moodleAction, &QAction::triggered, this,
        [this] { exportForMoodleWithDialog(QuestionFormat::MoodleXml); });
    connect(
        m_giftAction, &QAction::triggered, this, [this] { exportForMoodleWithDialog(QuestionFormat::Gift); });
    // A greyed command takes no key, and a teacher who presses it would hear
    // nothing: while the exports are greyed their keys say why instead.
    connect(m_printAction, &QAction::triggered, this, &EditorWindow::printWithDialog);
    connect(m_pdfAction, &QAction::triggered, this, &EditorWindow::savePdfWithDialog);
    // Each of the four export keys also gets a QShortcut that calls the same dialog. refreshChecks
    // enables it exactly while the action is disabled, so only one of the pair answers the key.
    // The dialog's runExport then tells the refusal aloud.
    for (const auto &[exportAction, run] : { std::pair { m_exportAction, &EditorWindow::exportWithDialog },
             std::pair { m_exportPackageAction, &EditorWindow::exportPackageWithDialog },
             std::pair { m_printAction, &EditorWindow::printWithDialog },
             std::pair { m_pdfAction, &EditorWindow::savePdfWithDialog } }) {
        // The shortcut copies the action's key as it is at this moment; a key set on the action
        // later would not reach it.
        auto *refusedKey = new QShortcut(exportAction->shortcut(), this);
        refusedKey->setEnabled(false);
        connect(refusedKey, &QShortcut::activated, this, run);
        m_refusedExportKeys << refusedKey;
    }
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_duplicateAction, &QAction::triggered, this, &EditorWindow::duplicateQuestion);
    connect(m_copyAction, &QAction::triggered, this, &EditorWindow::copyQuestion);
    connect(m_pasteAction, &QAction::triggered, this, &EditorWindow::pasteQuestions);
    // Whether paste is offered depends on the clipboard, so each clipboard change recomputes every
    // enabled state.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditorWindow::refreshEnabled);
    // Preview goes straight to the controller, not through runExport, and nothing here greys it,
    // so it stays offered while exports are refused.
    connect(m_previewAction, &QAction::triggered, m_preview, &PreviewController::open);
}

void EditorWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(u"&Файл"_s);
    file->addActions({ m_newAction, m_openAction });
    // The recent list is rebuilt each time the menu is about to open, so it includes every open
    // and save recorded in the settings since the last time.
    m_recentMenu = file->addMenu(u"Пос&ледни"_s);
    m_recentMenu->setObjectName(u"recentTests"_s);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &EditorWindow::fillRecentMenu);
    file->addActions({ m_saveAction, m_saveAsAction });
    file->addSeparator();
    file->addActions({ m_exportAction, m_exportPackageAction });
    file->addSeparator();
    file->addActions({ m_importAction, m_moodleAction, m_giftAction });
    file->addSeparator();
    file->addActions({ m_printAction, m_pdfAction });
    file->addSeparator();
    file->addAction(m_exitAction);
    // A disabled export says why in its tool tip.
    file->setToolTipsVisible(true);
    QMenu *edit = menuBar()->addMenu(u"&Редакция"_s);
    edit->addActions({ m_undoAction, m_redoAction });
    edit->addSeparator();
    edit->addActions({ m_duplicateAction, m_copyAction, m_pasteAction });
    QMenu *view = menuBar()->addMenu(u"Пре&глед"_s);
    view->addAction(m_previewAction);
}

QWidget *EditorWindow::createQuestionList()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_listModel = new QuestionListModel(m_model, this);
    m_listModel->setFaultIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    m_questionList = new QListView(column);
    m_questionList->setModel(m_listModel);
    m_questionList->setObjectName(u"questionList"_s);
    m_questionList->setAccessibleName(u"Въпроси"_s);
    m_questionList->setSelectionMode(QAbstractItemView::SingleSelection);
    // InternalMove lets rows be dragged within this list only, dropped as a move.
    m_questionList->setDragDropMode(QAbstractItemView::InternalMove);
    m_questionList->setDefaultDropAction(Qt::MoveAction);
    m_questionList->setDropIndicatorShown(true);
    // With Qt::WidgetShortcut, the copy and paste keys fire only from a widget the actions are
    // added to. Adding them here is what binds those keys to the question list.
    m_questionList->addActions({ m_copyAction, m_pasteAction });
    // Icons are one line of text high, so the fault icon grows with the font.
    const int iconSide = m_questionList->fontMetrics().height();
    m_questionList->setIconSize(QSize(iconSide, iconSide));
    m_questionList->setTextElideMode(Qt::ElideRight);
    // The list itself is a checked field; its label shows the checks placed on the bank as a
    // whole.
    m_checkedFields.add(layout, u"В&ъпроси:"_s, m_questionList, u"Въпроси"_s,
        { BankPlace::Field::Bank, FieldSpot::Rows::Every });

    auto *buttons = new QGridLayout;
    m_addQuestion = new QPushButton(u"Нов въ&прос"_s, column);
    m_removeQuestion = new QPushButton(u"Пре&махни въпроса"_s, column);
    m_questionUp = new QPushButton(u"Въпросът н&агоре"_s, column);
    m_questionDown = new QPushButton(u"Въпросът на&долу"_s, column);
    m_addQuestion->setObjectName(u"addQuestion"_s);
    m_removeQuestion->setObjectName(u"removeQuestion"_s);
    m_questionUp->setObjectName(u"questionUp"_s);
    m_questionDown->setObjectName(u"questionDown"_s);
    buttons->addWidget(m_addQuestion, 0, 0);
    buttons->addWidget(m_removeQuestion, 0, 1);
    buttons->addWidget(m_questionUp, 1, 0);
    buttons->addWidget(m_questionDown, 1, 1);
    layout->addLayout(buttons);

    // showQuestion changes the page before it sets the list's current index, so by the time this
    // signal comes back the row equals currentQuestion and nothing more happens. Only a real click
    // on another row calls showQuestion.
    connect(m_questionList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            if (current.isValid() && current.row() != currentQuestion())
                showQuestion(current.row());
        });
    connect(m_addQuestion, &QPushButton::clicked, this, [this] {
        // The new question goes right after the one shown, or at 0 when none is shown (-1 + 1).
        // The question tab comes forward only if the model took the question.
        if (m_model.insertQuestion(currentQuestion() + 1))
            m_pages->setCurrentIndex(0);
    });
    connect(m_removeQuestion, &QPushButton::clicked, this, [this] {
        // q is read before the removal, since afterwards currentQuestion may name another
        // question; the number told is one-based.
        const int q = currentQuestion();
        if (m_model.removeQuestion(q))
            tell(u"Въпрос %1 е премахнат; Ctrl+Z го връща."_s.arg(q + 1));
    });
    // The up and down buttons are greyed at either end by refreshEnabled; the model gets the move
    // as asked.
    connect(m_questionUp, &QPushButton::clicked, this,
        [this] { m_model.moveQuestion(currentQuestion(), currentQuestion() - 1); });
    connect(m_questionDown, &QPushButton::clicked, this,
        [this] { m_model.moveQuestion(currentQuestion(), currentQuestion() + 1); });
    return column;
}

void EditorWindow::connectModel()
{
    connect(&m_model, &EditorModel::documentChanged, this, &EditorWindow::documentChanged);
    // The checks are shown already: documentChanged comes first.
    connect(&m_model, &EditorModel::checksChanged, &m_faultPause, qOverload<>(&QTimer::start));
    connect(&m_model, &EditorModel::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_model, &EditorModel::folderChanged, this,
        [this](const QString &folder) { setWindowTitle(editorWindowTitle(folder)); });
}

// The question page is the one place that keeps which question is shown; -1 means none.
int EditorWindow::currentQuestion() const
{
    return m_questionPage->question();
}

void EditorWindow::documentChanged(const DocumentChange &change)
{
    const int count = m_model.questionCount();
    int shown = currentQuestion();
    switch (change.part) {
    case DocumentChange::Part::Whole:
        // For a whole new document the shown question is clamped into range. For example, question
        // index 7 shown and a new test of 5 questions gives 4; an empty test gives -1.
        shown = count > 0 ? std::clamp(shown, 0, count - 1) : -1;
        break;
    case DocumentChange::Part::QuestionList:
    case DocumentChange::Part::Question:
        // A list or question change shows the question it names, or the last one when that index
        // is now past the end. For example, an index of 4 after the count falls to 4 shows 3. When
        // no questions are left this gives -1, and the tabs stay as they are.
        shown = change.question < count ? change.question : count - 1;
        if (shown >= 0)
            m_pages->setCurrentIndex(0);
        break;
    case DocumentChange::Part::Settings:
    case DocumentChange::Part::Note:
        // Settings and note changes bring the test tab forward and keep the question that was
        // shown.
        m_pages->setCurrentIndex(1);
        break;
    }
    m_testPage->refresh();
    // showQuestion shows the checks too.
    if (shown != currentQuestion() || change.part != DocumentChange::Part::Question) {
        showQuestion(shown);
    } else {
        // Only an edit to the question already shown takes this path; every other change goes
        // through showQuestion so the list's current row is set again too.
        m_questionPage->refresh();
        refreshChecks();
    }
    // After a whole new document, the faults now in view count as already told. Opening a test
    // then does not read out every fault it had, and later pauses tell only what edits change.
    if (change.part == DocumentChange::Part::Whole)
        m_toldFaults = faultsInView();
}

void EditorWindow::showQuestion(int q)
{
    // -1 is accepted and shows no question; any other index outside 0..count-1 is ignored, with
    // nothing changed.
    if (q < -1 || q >= m_model.questionCount())
        return;
    // This is computed before the page changes, because currentQuestion reads the page.
    const bool another = q != currentQuestion();
    m_questionPage->showQuestion(q);
    const QModelIndex row = m_listModel->index(q);
    if (m_questionList->currentIndex() != row)
        m_questionList->setCurrentIndex(row);
    // On a switch to another question, what counts as told becomes what is now in view, so the
    // pause timer announces only faults that later edits bring or remove.
    if (another)
        m_toldFaults = faultsInView();
    refreshChecks();
}

void EditorWindow::refreshChecks()
{
    // Every checked field is refreshed first, then the enabled states, then the summary and the
    // export commands' texts, all from the model as it is now.
    m_checkedFields.refresh(m_model, currentQuestion());
    refreshEnabled();

    const QStringList blockers = m_model.exportBlockers();
    m_summary->setText(
        checkSummary(static_cast<int>(blockers.size()), static_cast<int>(m_model.warnings().size())));
    // The refusal is worked out once and shared by the four export actions and the summary's tool
    // tip.
    const QString refusal = exportRefusal(blockers);
    const auto explain = [this, &refusal](QAction *exportAction, const QString &what) {
        exportAction->setEnabled(m_model.canExport());
        const QString why = m_model.canExport() ? what : refusal;
        exportAction->setToolTip(why);
        // The status tip keeps only the first line because the status bar has one line; the tool
        // tip and What's This keep the whole text.
        exportAction->setStatusTip(why.section(u'\n', 0, 0));
        exportAction->setWhatsThis(why);
    };
    // This is the other half of the pairs made in createActions: each key that explains a refusal
    // is on exactly while exporting is refused.
    for (QShortcut *refusedKey : std::as_const(m_refusedExportKeys))
        refusedKey->setEnabled(!m_model.canExport());
    explain(m_exportAction, u"Прави една програма за ученика, която носи теста в себе си."_s);
    explain(m_exportPackageAction,
        u"Прави пакет на Debian с програмата за ученика, който се инсталира до ВЕЛТ и до другите тестове."_s);
    explain(m_printAction,
        u"Отпечатва теста на листове за учениците, в един до четири варианта, с ключа и решенията."_s);
    explain(m_pdfAction, u"Записва листовете на теста като PDF."_s);
    m_summary->setToolTip(m_model.canExport() ? QString() : refusal);
}

void EditorWindow::refreshEnabled()
{
    const int q = currentQuestion();
    // has is false when no question is shown (q == -1); remove, up, down and copy are then greyed.
    const bool has = q >= 0;
    m_addQuestion->setEnabled(m_model.canInsertQuestion());
    m_removeQuestion->setEnabled(has && m_model.canRemoveQuestion());
    // Up is greyed on the first question and down on the last. For example, with 5 questions and q
    // = 4, q + 1 < 5 fails.
    m_questionUp->setEnabled(has && q > 0);
    m_questionDown->setEnabled(has && q + 1 < m_model.questionCount());
    m_duplicateAction->setEnabled(m_model.canDuplicateQuestion(q));
    m_copyAction->setEnabled(has);
    // Only whether the clipboard holds questions at all: reading them is
    // left to the paste, which says why when they do not fit.
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    m_pasteAction->setEnabled(
        clipboard && clipboard->hasFormat(questionsMimeType()) && m_model.canInsertQuestion());
    // The remove button's reason depends on has: with no question shown it says the test has none,
    // otherwise it gives the minimum count.
    explainWhenGreyed(m_addQuestion,
        u"Тестът вече има %1 позиции, с повторения въпрос на проверката за налучкване, колкото най-много "
        "побира прозорецът на ученика."_s.arg(BankLimits::kMaxRunQuestions));
    explainWhenGreyed(m_removeQuestion,
        has ? u"Тестът трябва да има поне %1 позиции, с повторения въпрос на проверката за налучкване."_s.arg(
            BankLimits::kMinRunQuestions)
            : u"Тестът няма въпроси."_s);
}

// Takes the messages of faults that belong to the test as a whole, plus those of the question
// shown. Faults of other questions are left out, so moving away from a question is not told as
// fixing its faults.
QStringList EditorWindow::faultsInView() const
{
    const int q = currentQuestion();
    QStringList faults;
    for (const BankFault &fault : m_model.faults()) {
        if (!isQuestionField(fault.place.field) || fault.place.question == q)
            faults << fault.message;
    }
    return faults;
}

// Compares by message text the faults in view now with those last told. For example, told {A, B}
// and now {B, C} gives came {C} and went {A}; these are said together as the fault prefix with C,
// then the fixed prefix with A.
void EditorWindow::tellChangedFaults()
{
    const QStringList now = faultsInView();
    QStringList came;
    QStringList went;
    for (const QString &fault : now) {
        if (!m_toldFaults.contains(fault))
            came << fault;
    }
    for (const QString &fault : std::as_const(m_toldFaults)) {
        if (!now.contains(fault))
            went << fault;
    }
    // m_toldFaults takes the new list even when nothing is said, so the next pause compares
    // against it.
    m_toldFaults = now;
    QStringList said;
    if (!came.isEmpty())
        said << toldList(u"Грешка: "_s, came);
    if (!went.isEmpty())
        said << toldList(u"Поправено: "_s, went);
    // Nothing is told when the set is unchanged. A fault that came and went within one pause
    // therefore stays silent.
    if (!said.isEmpty())
        tell(said.join(u' '));
}

// Each message goes both to the status bar and to a screen reader through the announcer;
// m_lastTold keeps the latest text.
void EditorWindow::tell(const QString &text)
{
    m_lastTold = text;
    statusBar()->showMessage(text);
    m_announcer->announce(text);
}

FigureImport EditorWindow::importFigureFile(const QString &path)
{
    // The question tab comes forward before the page takes the figure, so the teacher sees where
    // it lands.
    m_pages->setCurrentIndex(0);
    return m_questionPage->importFigureFile(path);
}

void EditorWindow::newTest()
{
    // maySetAside comes first because startNew replaces the model's document; the test tab then
    // comes forward, since a new test has no question to show.
    if (!maySetAside())
        return;
    m_model.startNew();
    m_pages->setCurrentIndex(1);
}

bool EditorWindow::openFolder(const QString &folder)
{
    const QFileInfo where(folder);
    // A path that does not exist, or a folder without bank.json (an empty folder, say), becomes a
    // new test to be saved there. A file that exists is handed to open like any folder.
    const bool holdsNoTest
        = !where.exists() || (where.isDir() && !QFileInfo::exists(QDir(folder).filePath(u"bank.json"_s)));
    if (holdsNoTest) {
        // The folder is kept absolute and cleaned, so a later save writes where the path pointed
        // even if the working directory changes.
        m_model.startNew(QDir::cleanPath(where.absoluteFilePath()));
        m_pages->setCurrentIndex(1);
        tell(u"Нов тест в „%1“: „Запази“ го записва там."_s.arg(QDir::toNativeSeparators(m_model.folder())));
        return true;
    }
    // When the test does not open, the problems say why; when it does open, any problems are parts
    // of bank.json that were dropped.
    const EditorModel::Opened opened = m_model.open(folder);
    if (!opened.opened) {
        showMessageList(this, QMessageBox::Warning, u"Отваряне на тест"_s,
            u"Тестът в „%1“ не може да се отвори:"_s.arg(folder), opened.problems);
        return false;
    }
    // Only a test that really opened is remembered here; a new test is remembered once saveInto
    // has saved it.
    RecentTests(m_settings, kRecentTestsKey).add(m_model.folder());
    // The first question is shown, or none in an empty test.
    showQuestion(m_model.questionCount() > 0 ? 0 : -1);
    if (!opened.problems.isEmpty())
        showMessageList(this, QMessageBox::Information, u"Отваряне на тест"_s,
            u"Тестът е отворен, но това от bank.json не е взето и няма да се запише отново:"_s,
            opened.problems);
    return true;
}

void EditorWindow::openRecent(const QString &folder)
{
    // The same guard as New and Open: unsaved changes are offered a save first, and a cancel keeps
    // the current test.
    if (maySetAside())
        openFolder(folder);
}

void EditorWindow::fillRecentMenu()
{
    // The menu is rebuilt from the settings on each showing; clear() removes the old entries
    // together with their connections.
    m_recentMenu->clear();
    RecentTests recent(m_settings, kRecentTestsKey);
    const QStringList folders = recent.folders();
    if (folders.isEmpty()) {
        m_recentMenu->addAction(u"(няма отваряни тестове)"_s)->setEnabled(false);
        return;
    }
    for (int i = 0; i < folders.size(); ++i) {
        const QString &folder = folders.at(i);
        // The folder's own name first, which a teacher knows her test by,
        // and where it is after it; a number as the underlined key.
        const QString text = u"&%1 %2 — %3"_s.arg(i + 1).arg(
            QFileInfo(folder).fileName(), QDir::toNativeSeparators(QFileInfo(folder).path()));
        QAction *entry = m_recentMenu->addAction(text);
        // folder is captured by value because the list it comes from is local to this call.
        connect(entry, &QAction::triggered, this, [this, folder] { openRecent(folder); });
    }
    m_recentMenu->addSeparator();
    // Clearing changes only the settings; the menu shows its empty entry the next time it opens.
    connect(m_recentMenu->addAction(u"&Изчисти списъка"_s), &QAction::triggered, this,
        [this] { RecentTests(m_settings, kRecentTestsKey).clear(); });
}

void EditorWindow::duplicateQuestion()
{
    const int q = currentQuestion();
    // The copy lands right after the original, so the numbers told are q + 1 and q + 2, both
    // one-based.
    if (m_model.duplicateQuestion(q))
        tell(u"Въпрос %1 е копиран като въпрос %2; Ctrl+Z го премахва."_s.arg(q + 1).arg(q + 2));
}

void EditorWindow::copyQuestion()
{
    const int q = currentQuestion();
    std::unique_ptr<QMimeData> copied = m_model.copyQuestions({ q });
    // With no mime data there is nothing to copy, and nothing is told.
    if (!copied)
        return;
    // release hands the mime data to the clipboard, which owns it from then on.
    QGuiApplication::clipboard()->setMimeData(copied.release());
    tell(u"Въпрос %1 е копиран."_s.arg(q + 1));
}

void EditorWindow::pasteQuestions()
{
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    // The clipboard is checked again here, since the action's enabled state was last set at the
    // previous clipboard change.
    if (!clipboard || !clipboard->hasFormat(questionsMimeType()))
        return;
    const int before = m_model.questionCount();
    // Pasted after the question shown, or at 0 when none is.
    const int at = currentQuestion() + 1;
    if (!m_model.pasteQuestions(at, *clipboard)) {
        tell(u"Копираните въпроси не могат да се поставят: не се събират в теста или не се четат."_s);
        return;
    }
    // The number pasted is how much the list grew. For example, 10 questions before and 13 after
    // gives 3, told from position at + 1.
    const int pasted = m_model.questionCount() - before;
    // The first pasted question is shown.
    showQuestion(at);
    tell(pasted == 1 ? u"Поставен е въпрос %1; Ctrl+Z го премахва."_s.arg(at + 1)
                     : u"Поставени са %1 въпроса, от %2; Ctrl+Z ги премахва."_s.arg(pasted).arg(at + 1));
}

void EditorWindow::openWithDialog()
{
    if (!maySetAside())
        return;
    // The dialog starts in the current test's folder; a cancelled dialog gives an empty path and
    // opens nothing.
    const QString folder = QFileDialog::getExistingDirectory(
        this, u"Отваряне на тест: папката с bank.json"_s, m_model.folder());
    if (!folder.isEmpty())
        openFolder(folder);
}

bool EditorWindow::saveInto(const QString &folder)
{
    // An empty fault means the test was saved.
    const QString fault = m_model.save(folder);
    if (!fault.isEmpty()) {
        tell(u"Не е запазено: %1"_s.arg(fault));
        QMessageBox::warning(this, u"Запазване"_s, fault);
        return false;
    }
    // The folder is read back from the model after saving, and that is what goes into the recent
    // list.
    RecentTests(m_settings, kRecentTestsKey).add(m_model.folder());
    tell(u"Запазено в „%1“."_s.arg(QDir::toNativeSeparators(folder)));
    return true;
}

bool EditorWindow::save()
{
    // A test that has never been saved has no folder yet and goes to Save As. The result tells
    // maySetAside whether the changes were kept.
    if (m_model.folder().isEmpty())
        return saveAs();
    return saveInto(m_model.folder());
}

bool EditorWindow::saveAs()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, u"Запазване на теста: папка за bank.json и чертежите"_s, m_model.folder());
    // A cancelled dialog counts as not saved, so a close or open that was waiting on it is
    // refused.
    if (folder.isEmpty())
        return false;
    return saveInto(folder);
}

PupilExport EditorWindow::exportProgram(const QString &outPath)
{
    const QString player = installedPlayer();
    // With no installed player nothing can be built; the fault comes back in the same shape as the
    // export's own faults.
    if (player.isEmpty())
        return { { missingPlayerFault() }, {} };
    // The export is built from the model's bank as it is in memory, written to a temporary folder,
    // so unsaved edits go in.
    return exportTestInMemory(m_model.bankFile(), player, outPath);
}

PackageExport EditorWindow::exportPackage(const QString &outDir, const QString &name)
{
    const QString player = installedPlayer();
    if (player.isEmpty()) {
        PackageExport failed;
        failed.faults = QStringList { missingPlayerFault() };
        return failed;
    }
    return exportPackageInMemory(m_model.bankFile(), player, outDir, name);
}

void EditorWindow::runExport(const QString &caption, const std::function<bool()> &choose,
    const std::function<QStringList(QStringList &warnings)> &make, const std::function<QString()> &done,
    QString (*refusal)(const QStringList &blockers))
{
    // Every export takes the same four steps. While the model has blockers it is refused; choose
    // runs the dialogs, and false cancels silently; make returns faults and fills warnings; done
    // gives the success text.
    if (!m_model.canExport()) {
        const QString refused = refusal(m_model.exportBlockers());
        tell(refused);
        QMessageBox::warning(this, caption, refused);
        return;
    }
    if (!choose())
        return;
    QStringList warnings;
    const QStringList faults = make(warnings);
    if (!faults.isEmpty()) {
        const QString failed = u"Не е направено:\n\n%1"_s.arg(faults.join(u'\n'));
        tell(failed);
        QMessageBox::warning(this, caption, failed);
        return;
    }
    QString said = done();
    if (!warnings.isEmpty())
        said += u"\n\nПредупреждения:\n"_s + warnings.join(u'\n');
    // Only the first line is told aloud, since the package's text carries the install command on
    // its second line; the box shows it all.
    tell(said.section(u'\n', 0, 0));
    QMessageBox::information(this, caption, said);
}

std::unique_ptr<QuestionBank> EditorWindow::paperBank() const
{
    // A fresh bank is built from the model's bank file and folder each time one is asked for.
    return std::make_unique<QuestionBank>(m_model.bankFile(), m_model.folder());
}

void EditorWindow::printWithDialog()
{
    const QString caption = u"Печат"_s;
    // painted starts true and is ANDed with every paint, so one failed paint among the preview's
    // redraws marks the whole print as failed.
    bool painted = true;
    runExport(
        caption,
        [this, &caption, &painted] {
            const std::optional<PaperOptions> options = askPaperOptions(this, caption);
            if (!options)
                return false;
            QPrinter printer(QPrinter::HighResolution);
            QPrintPreviewDialog preview(&printer, this);
            preview.setWindowTitle(u"Преглед преди печат"_s);
            // The preview draws the pages whenever it is asked to, and the
            // print once more: one seed gives them all the same variants.
            const std::uint64_t seed = ClockRandomSource::clockSeed();
            const std::unique_ptr<QuestionBank> bank = paperBank();
            // The lambda captures by reference; preview.exec() runs inside choose, so bank,
            // options and seed outlive every paint.
            connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *device) {
                ClockRandomSource random(seed);
                painted = paintPaper(*bank, *options, random, *device) && painted;
            });
            return preview.exec() == QDialog::Accepted;
        },
        [&painted](QStringList &) {
            // make only reports painted, because the printing already happened through the
            // accepted preview.
            return painted ? QStringList() : QStringList { u"Принтерът не прие листовете."_s };
        },
        [] { return u"Листовете на теста са изпратени за печат."_s; });
}

void EditorWindow::savePdfWithDialog()
{
    const QString caption = u"Листовете като PDF"_s;
    std::optional<PaperOptions> options;
    QString out;
    runExport(
        caption,
        [this, &caption, &options, &out] {
            options = askPaperOptions(this, caption);
            if (options)
                out = QFileDialog::getSaveFileName(
                    this, u"Листовете като PDF: къде да се запишат"_s, QString(), u"PDF (*.pdf)"_s);
            // Cancelling either dialog cancels the whole export, with nothing said.
            return options && !out.isEmpty();
        },
        [this, &options, &out](QStringList &) {
            ClockRandomSource random;
            // writePaperPdf returns an empty string on success.
            const QString why = writePaperPdf(*paperBank(), *options, random, out);
            return why.isEmpty() ? QStringList() : QStringList { why };
        },
        [&out] { return u"Листовете на теста са записани в „%1“."_s.arg(out); });
}

void EditorWindow::exportWithDialog()
{
    QString out;
    runExport(
        u"Програма за ученика"_s,
        [this, &out] {
            // There is no filter: the pupil's program is one file with any name.
            out = QFileDialog::getSaveFileName(this, u"Програма за ученика: къде да се запише"_s);
            return !out.isEmpty();
        },
        [this, &out](QStringList &warnings) {
            const PupilExport result = exportProgram(out);
            // The export's warnings go out through the reference, so runExport can list them after
            // the success text.
            warnings = result.warnings;
            return result.faults;
        },
        [&out] {
            return u"Програмата за ученика е записана в „%1“. Ученикът я стартира направо; тя не чете "
                   "нищо друго."_s.arg(out);
        });
}

void EditorWindow::exportPackageWithDialog()
{
    const QString caption = u"Пакет за инсталиране"_s;
    // The name is suggested from the title. The dialog asks again until testNameFault accepts it
    // or the teacher cancels, and each retry starts from what was typed last.
    QString name = nameFromTitle(m_model.title());
    QString outDir;
    QString debPath;
    const auto choose = [this, &caption, &name, &outDir] {
        for (;;) {
            bool chosen = false;
            name = QInputDialog::getText(this, caption,
                u"&Име на теста в пакета velt-ИМЕ (малки латински букви, цифри и тирета между тях):"_s,
                QLineEdit::Normal, name, &chosen);
            if (!chosen)
                return false;
            const QString fault = testNameFault(name);
            if (fault.isEmpty())
                break;
            QMessageBox::warning(this, caption, fault);
        }
        outDir = QFileDialog::getExistingDirectory(this, u"Пакет за инсталиране: в коя папка да се запише"_s);
        return !outDir.isEmpty();
    };
    runExport(
        caption, choose,
        [this, &outDir, &name, &debPath](QStringList &warnings) {
            const PackageExport result = exportPackage(outDir, name);
            warnings = result.warnings;
            debPath = result.debPath;
            return result.faults;
        },
        [&debPath] {
            // debPath comes from the export; the second line is the install command with just the
            // file name, to be run in that file's folder.
            return u"Пакетът е записан в „%1“. На компютъра на ученика се инсталира с\n"
                   "sudo apt install ./%2"_s.arg(debPath, QFileInfo(debPath).fileName());
        });
}

void EditorWindow::importWithDialog()
{
    const QString path = QFileDialog::getOpenFileName(this, u"Внасяне на въпроси: файл от Moodle"_s,
        QString(), u"Файлове с въпроси (*.xml *.gift *.txt);;Всички файлове (*)"_s);
    if (path.isEmpty())
        return;
    const QuestionImport read = readQuestionFile(path);
    // A file that cannot be read stops here. Otherwise the dialog offers its questions, limited by
    // the room the test has left.
    if (!read.fileRead()) {
        tell(u"Въпросите не са внесени: %1"_s.arg(read.fault));
        QMessageBox::warning(this, u"Внасяне на въпроси"_s, read.fault);
        return;
    }
    ImportDialog dialog(path, read, m_model.roomForQuestions(), this);
    if (dialog.exec() == QDialog::Accepted)
        bringInChosen(read, dialog.chosenQuestions());
}

void EditorWindow::bringInChosen(const QuestionImport &read, const std::vector<BankQuestion> &chosen)
{
    const int q = currentQuestion();
    // After the question shown, or at the end when none is.
    const int at = q >= 0 ? q + 1 : m_model.questionCount();
    const std::optional<EditorModel::QuestionsBrought> brought
        = m_model.bringInQuestions(at, chosen, read.suggestedTitle);
    // No result means the chosen questions do not fit, and none are brought in.
    if (!brought) {
        const QString full = u"Тестът няма място за още %1 въпроса."_s.arg(chosen.size());
        tell(full);
        QMessageBox::warning(this, u"Внасяне на въпроси"_s, full);
        return;
    }
    QString said = u"Внесени въпроси: %1."_s.arg(brought->added);
    if (!brought->title.isEmpty())
        said += u" Заглавието на теста е „%1“."_s.arg(brought->title);
    // Questions that were refused are both told and listed in a box; with none refused, the count
    // alone is told.
    if (brought->refused.isEmpty()) {
        tell(said);
        return;
    }
    tell(said + u" Не са внесени: "_s + brought->refused.join(u' '));
    showMessageList(this, QMessageBox::Information, u"Внасяне на въпроси"_s,
        said + u"\n\nНе са внесени, защото картината им не става чертеж:"_s, brought->refused);
}

void EditorWindow::exportForMoodleWithDialog(QuestionFormat format)
{
    const bool gift = format == QuestionFormat::Gift;
    const QString caption = gift ? u"GIFT за Moodle"_s : u"Moodle XML"_s;
    const QString suffix = gift ? u".gift"_s : u".xml"_s;
    QString out;
    QString done;
    runExport(
        caption,
        [this, &caption, &suffix, gift, &out] {
            // Beside the test's folder, named after it, so that the file
            // never lands among the files the test is built of.
            const QFileInfo folder(m_model.folder());
            // For example, a test in /srv/tests/fractions suggests /srv/tests/fractions.xml; a
            // test that has never been saved suggests nothing.
            const QString suggested = m_model.folder().isEmpty()
                ? QString()
                : QDir(folder.path()).filePath(folder.fileName() + suffix);
            out = QFileDialog::getSaveFileName(this, u"%1: къде да се запише"_s.arg(caption), suggested,
                gift ? u"GIFT (*.gift *.txt)"_s : u"Moodle XML (*.xml)"_s);
            return !out.isEmpty();
        },
        [this, format, &out, &done](QStringList &warnings) {
            const MoodleFileWritten written = writeMoodleFile(m_model.bankFile(), format, out);
            warnings = written.leftOut;
            done = written.done;
            return written.fault.isEmpty() ? QStringList() : QStringList { written.fault };
        },
        [&done] { return done; }, moodleRefusal);
}

// Returns true when the current test may be replaced or closed: it is unmodified, it was saved
// just now, or its changes were discarded. Escape counts as cancel.
bool EditorWindow::maySetAside()
{
    if (!m_model.isModified())
        return true;
    QMessageBox ask(QMessageBox::Question, u"Незапазени промени"_s,
        u"Тестът има промени, които не са запазени. Да се запазят ли?"_s, QMessageBox::NoButton, this);
    QPushButton *saveButton = ask.addButton(u"&Запази"_s, QMessageBox::AcceptRole);
    QPushButton *discardButton = ask.addButton(u"&Не запазвай"_s, QMessageBox::DestructiveRole);
    QPushButton *cancelButton = ask.addButton(u"&Отказ"_s, QMessageBox::RejectRole);
    ask.setDefaultButton(saveButton);
    ask.setEscapeButton(cancelButton);
    ask.exec();
    if (ask.clickedButton() == saveButton)
        return save();
    return ask.clickedButton() == discardButton;
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (!maySetAside()) {
        event->ignore();
        return;
    }
    // The preview window is closed only once the teacher has agreed to leave, and the close goes
    // ahead.
    m_preview->close();
    event->accept();
}

} // namespace Velt
