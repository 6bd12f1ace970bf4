// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/editorwindow.h"

#include "bank/banksettings.h"
#include "bank/figurebox.h"
#include "editor_window/draftexport.h"
#include "editor_window/previewwindow.h"
#include "pupil_export/editorcommand.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The colour of a fault beside its field: a dark red that keeps its contrast
// on the window's grey.
const QColor kFaultColour(0xa0, 0x00, 0x00);

// The figure is shown at the size the pupil's window gives it.
const QSize kFigureShown(FigureBox::kWidth, FigureBox::kHeight);

struct SwitchField
{
    Switch which;
    QString text;
};

// The switches by the names a teacher knows them by from the pupil's window.
const std::array<SwitchField, 4> kSwitchFields { {
    { Switch::PhraseMode,
        u"Ре&жим на фраза: въпросът се показва с избрания отговор на мястото на празното"_s },
    { Switch::GuessingCheck, u"Проверка за &налучкване: първият въпрос се задава още веднъж накрая"_s },
    { Switch::Explanations, u"„Дава описание“: р&ешенията на въпросите в прегледа"_s },
    { Switch::ReviewButtons, u"„Дава обя&снения“: бутоните „Напред“ и „Назад“ в прегледа"_s },
} };

// Qt's text fields undo on their own keys, which would bypass the model's
// stack: the keys are left to the window's Undo and Redo.
class UndoKeysToWindow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QPlainTextEdit *textBox(QWidget *parent, int lines)
{
    auto *box = new QPlainTextEdit(parent);
    // Tab moves on, as in every other field: a tab in a test's text is a
    // fault anyway.
    box->setTabChangesFocus(true);
    box->setUndoRedoEnabled(false);
    const int lineHeight = box->fontMetrics().lineSpacing();
    box->setFixedHeight(lineHeight * lines + 2 * box->frameWidth() + 8);
    return box;
}

void showText(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

void showText(QPlainTextEdit *field, const QString &text)
{
    if (field->toPlainText() != text)
        field->setPlainText(text);
}

QLabel *fieldLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

EditorWindow::EditorWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_preview(new PreviewController(m_model, this))
{
    setObjectName(u"editorWindow"_s);
    createActions();
    createMenus();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *columns = new QHBoxLayout;
    columns->addWidget(createQuestionList(), 2);
    m_pages = new QTabWidget(central);
    m_pages->setObjectName(u"pages"_s);
    m_pages->setAccessibleName(u"Страници на редактора"_s);
    auto scrolled = [this](QWidget *page) {
        auto *area = new QScrollArea(m_pages);
        area->setWidget(page);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        // Its fields take the focus; the area itself would be a stop
        // without a name.
        area->setFocusPolicy(Qt::NoFocus);
        return area;
    };
    m_questionPage = createQuestionPage();
    m_testPage = createTestPage();
    m_pages->addTab(scrolled(m_questionPage), u"&Въпросът"_s);
    m_pages->addTab(scrolled(m_testPage), u"&Тестът"_s);
    columns->addWidget(m_pages, 5);
    layout->addLayout(columns);
    m_summary = new QLabel(central);
    m_summary->setObjectName(u"summary"_s);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);
    setCentralWidget(central);
    statusBar();

    auto *undoKeys = new UndoKeysToWindow(this);
    for (QWidget *field : findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(field) || qobject_cast<QPlainTextEdit *>(field))
            field->installEventFilter(undoKeys);
    }

    connectModel();
    documentChanged({});
    refreshChecks();
    setWindowTitle(editorWindowTitle(QString()));
    resize(1100, 820);
}

EditorWindow::~EditorWindow()
{
    // The fields go before the model they show, and nothing they do as
    // they go is the teacher's edit.
    m_showing = true;
    disconnect(qApp, nullptr, this, nullptr);
    delete takeCentralWidget();
}

void EditorWindow::createActions()
{
    auto action = [this](const QString &text, const QKeySequence &keys, const QString &name) {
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
    m_exitAction = action(u"&Изход"_s, QKeySequence::Quit, u"exit"_s);
    m_previewAction = action(u"&Преглед като ученик"_s, QKeySequence(Qt::Key_F5), u"preview"_s);
    m_previewAction->setStatusTip(u"Показва теста в прозореца на ученика, както е в редактора."_s);

    m_undoAction = m_model.undoStack()->createUndoAction(this, u"&Отмени"_s);
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_undoAction->setObjectName(u"undo"_s);
    m_redoAction = m_model.undoStack()->createRedoAction(this, u"&Върни"_s);
    m_redoAction->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    m_redoAction->setObjectName(u"redo"_s);

    connect(m_newAction, &QAction::triggered, this, &EditorWindow::newTest);
    connect(m_openAction, &QAction::triggered, this, &EditorWindow::openWithDialog);
    connect(m_saveAction, &QAction::triggered, this, &EditorWindow::save);
    connect(m_saveAsAction, &QAction::triggered, this, &EditorWindow::saveAs);
    connect(m_exportAction, &QAction::triggered, this, &EditorWindow::exportWithDialog);
    connect(m_exportPackageAction, &QAction::triggered, this, &EditorWindow::exportPackageWithDialog);
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_previewAction, &QAction::triggered, m_preview, &PreviewController::open);
}

void EditorWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(u"&Файл"_s);
    file->addActions({ m_newAction, m_openAction, m_saveAction, m_saveAsAction });
    file->addSeparator();
    file->addActions({ m_exportAction, m_exportPackageAction });
    file->addSeparator();
    file->addAction(m_exitAction);
    // A disabled export says why in its tool tip.
    file->setToolTipsVisible(true);
    QMenu *edit = menuBar()->addMenu(u"&Редакция"_s);
    edit->addActions({ m_undoAction, m_redoAction });
    QMenu *view = menuBar()->addMenu(u"Пре&глед"_s);
    view->addAction(m_previewAction);
}

QLabel *EditorWindow::checksLabel(const QString &fieldName)
{
    auto *label = new QLabel(this);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kFaultColour);
    label->setPalette(palette);
    label->setAccessibleName(u"Проверка на „%1“"_s.arg(fieldName));
    label->hide();
    return label;
}

void EditorWindow::watch(const FieldSpot &spot, QWidget *field, QLabel *checks)
{
    m_checkedFields.push_back({ spot, field, checks });
}

QWidget *EditorWindow::createQuestionList()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_questionList = new QListWidget(column);
    m_questionList->setObjectName(u"questionList"_s);
    m_questionList->setAccessibleName(u"Въпроси"_s);
    const int iconSide = m_questionList->fontMetrics().height();
    m_questionList->setIconSize(QSize(iconSide, iconSide));
    layout->addWidget(fieldLabel(u"В&ъпроси:"_s, m_questionList, column));
    layout->addWidget(m_questionList);
    m_bankChecks = checksLabel(u"Въпроси"_s);
    layout->addWidget(m_bankChecks);
    watch({ BankPlace::Field::Bank, FieldSpot::Rows::Every }, m_questionList, m_bankChecks);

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

    connect(m_questionList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_showing)
            showQuestion(row);
    });
    connect(m_addQuestion, &QPushButton::clicked, this, [this] { m_model.insertQuestion(m_current + 1); });
    connect(m_removeQuestion, &QPushButton::clicked, this, [this] { m_model.removeQuestion(m_current); });
    connect(m_questionUp, &QPushButton::clicked, this,
        [this] { m_model.moveQuestion(m_current, m_current - 1); });
    connect(m_questionDown, &QPushButton::clicked, this,
        [this] { m_model.moveQuestion(m_current, m_current + 1); });
    return column;
}

QWidget *EditorWindow::createQuestionPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"questionPage"_s);
    auto *layout = new QVBoxLayout(page);

    m_questionText = textBox(page, 4);
    m_questionText->setObjectName(u"questionText"_s);
    layout->addWidget(fieldLabel(u"Те&кст на въпроса:"_s, m_questionText, page));
    layout->addWidget(m_questionText);
    QLabel *textChecks = checksLabel(u"Текст на въпроса"_s);
    layout->addWidget(textChecks);
    watch({ BankPlace::Field::QuestionText, FieldSpot::Rows::Every }, m_questionText, textChecks);
    connect(m_questionText, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_model.setQuestionText(m_current, m_questionText->toPlainText());
    });

    auto *answers = new QGroupBox(u"Отговори (кръгчето отбелязва верния)"_s, page);
    auto *grid = new QGridLayout(answers);
    // The model keeps one key or none; the radios only show it. Outside an
    // exclusive group, and not exclusive on their own, each radio is a stop
    // of its own for Tab between its answer and the next (a screen reader
    // calls it a check box: "Отговор 2 е верният", checked or not), and a
    // question without a key checks none.
    m_keyGroup = new QButtonGroup(this);
    m_keyGroup->setExclusive(false);
    for (int a = 0; a < BankLimits::kMaxAnswers; ++a) {
        AnswerRow &row = m_answers.at(static_cast<std::size_t>(a));
        row.text = new QLineEdit(answers);
        row.text->setObjectName(u"answer%1"_s.arg(a + 1));
        row.label = fieldLabel(u"Отговор &%1:"_s.arg(a + 1), row.text, answers);
        row.key = new QRadioButton(u"верен"_s, answers);
        row.key->setObjectName(u"key%1"_s.arg(a + 1));
        row.key->setAccessibleName(u"Отговор %1 е верният"_s.arg(a + 1));
        row.key->setAutoExclusive(false);
        m_keyGroup->addButton(row.key, a);
        row.checks = checksLabel(u"Отговор %1"_s.arg(a + 1));
        grid->addWidget(row.label, 2 * a, 0);
        grid->addWidget(row.text, 2 * a, 1);
        grid->addWidget(row.key, 2 * a, 2);
        grid->addWidget(row.checks, 2 * a + 1, 1, 1, 2);
        watch({ BankPlace::Field::Answer, FieldSpot::Rows::One, a }, row.text, row.checks);
        connect(row.text, &QLineEdit::textEdited, this,
            [this, a](const QString &text) { m_model.setAnswerText(m_current, a, text); });
    }
    grid->setColumnStretch(1, 1);
    connect(m_keyGroup, &QButtonGroup::idClicked, this, [this](int a) {
        m_model.setKey(m_current, a);
        // Clicking the key again unchecks its radio but changes nothing.
        refreshQuestion();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (m_showing)
            return;
        for (int a = 0; a < BankLimits::kMaxAnswers; ++a) {
            const AnswerRow &row = m_answers.at(static_cast<std::size_t>(a));
            if (now && (now == row.text || now == row.key))
                setCurrentAnswer(a);
        }
    });
    const int afterRows = 2 * BankLimits::kMaxAnswers;
    QLabel *keyChecks = checksLabel(u"Верен отговор"_s);
    QLabel *answersChecks = checksLabel(u"Отговори"_s);
    grid->addWidget(keyChecks, afterRows, 1, 1, 2);
    grid->addWidget(answersChecks, afterRows + 1, 1, 1, 2);
    // A screen reader hears the key's faults on whichever radio it reaches.
    for (const AnswerRow &row : m_answers)
        watch({ BankPlace::Field::Key }, row.key, keyChecks);
    watch({ BankPlace::Field::Answer }, answers, answersChecks);

    auto *answerButtons = new QHBoxLayout;
    m_addAnswer = new QPushButton(u"Нов &отговор"_s, answers);
    m_removeAnswer = new QPushButton(answers);
    m_answerUp = new QPushButton(answers);
    m_answerDown = new QPushButton(answers);
    m_addAnswer->setObjectName(u"addAnswer"_s);
    m_removeAnswer->setObjectName(u"removeAnswer"_s);
    m_answerUp->setObjectName(u"answerUp"_s);
    m_answerDown->setObjectName(u"answerDown"_s);
    for (QPushButton *button : { m_addAnswer, m_removeAnswer, m_answerUp, m_answerDown })
        answerButtons->addWidget(button);
    answerButtons->addStretch();
    grid->addLayout(answerButtons, afterRows + 2, 0, 1, 3);
    connect(m_addAnswer, &QPushButton::clicked, this, [this] {
        const int at
            = std::min(m_currentAnswer + 1, static_cast<int>(m_model.question(m_current).answers.size()));
        if (m_model.insertAnswer(m_current, at)) {
            setCurrentAnswer(at);
            m_answers.at(static_cast<std::size_t>(at)).text->setFocus();
        }
    });
    connect(m_removeAnswer, &QPushButton::clicked, this,
        [this] { m_model.removeAnswer(m_current, m_currentAnswer); });
    connect(m_answerUp, &QPushButton::clicked, this, [this] {
        if (m_model.moveAnswer(m_current, m_currentAnswer, m_currentAnswer - 1))
            setCurrentAnswer(m_currentAnswer - 1);
    });
    connect(m_answerDown, &QPushButton::clicked, this, [this] {
        if (m_model.moveAnswer(m_current, m_currentAnswer, m_currentAnswer + 1))
            setCurrentAnswer(m_currentAnswer + 1);
    });
    layout->addWidget(answers);

    auto *figure = new QGroupBox(u"Чертеж"_s, page);
    auto *figureLayout = new QGridLayout(figure);
    m_figureView = new QLabel(figure);
    m_figureView->setObjectName(u"figureView"_s);
    m_figureView->setFixedSize(kFigureShown);
    m_figureView->setAlignment(Qt::AlignCenter);
    m_figureView->setFrameShape(QFrame::StyledPanel);
    m_figureView->setAccessibleName(u"Чертежът на въпроса"_s);
    m_importFigure = new QPushButton(u"Вмъкни &чертеж…"_s, figure);
    m_importFigure->setToolTip(u"Взема снимка или рисунка във вид JPEG или PNG."_s);
    m_importFigure->setObjectName(u"importFigure"_s);
    m_removeFigure = new QPushButton(u"Махн&и чертежа"_s, figure);
    m_removeFigure->setObjectName(u"removeFigure"_s);
    m_figureReport = new QLabel(figure);
    m_figureReport->setObjectName(u"figureReport"_s);
    m_figureReport->setWordWrap(true);
    QLabel *figureChecks = checksLabel(u"Чертеж"_s);
    auto *figureButtons = new QVBoxLayout;
    figureButtons->addWidget(m_importFigure);
    figureButtons->addWidget(m_removeFigure);
    figureButtons->addWidget(m_figureReport);
    figureButtons->addWidget(figureChecks);
    figureButtons->addStretch();
    figureLayout->addWidget(m_figureView, 0, 0);
    figureLayout->addLayout(figureButtons, 0, 1);
    watch({ BankPlace::Field::Figure, FieldSpot::Rows::Every }, m_importFigure, figureChecks);
    m_figureText = textBox(figure, 2);
    m_figureText->setObjectName(u"figureText"_s);
    figureLayout->addWidget(
        fieldLabel(u"Опи&сание на чертежа за ученик, който не го вижда:"_s, m_figureText, figure), 1, 0, 1,
        2);
    figureLayout->addWidget(m_figureText, 2, 0, 1, 2);
    QLabel *figureTextChecks = checksLabel(u"Описание на чертежа"_s);
    figureLayout->addWidget(figureTextChecks, 3, 0, 1, 2);
    figureLayout->setColumnStretch(1, 1);
    watch({ BankPlace::Field::FigureText, FieldSpot::Rows::Every }, m_figureText, figureTextChecks);
    connect(m_importFigure, &QPushButton::clicked, this, &EditorWindow::importFigure);
    connect(m_removeFigure, &QPushButton::clicked, this, [this] {
        m_model.removeFigure(m_current);
        m_figureReport->clear();
    });
    connect(m_figureText, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_model.setFigureText(m_current, m_figureText->toPlainText());
    });
    layout->addWidget(figure);

    m_explanation = textBox(page, 4);
    m_explanation->setObjectName(u"explanation"_s);
    layout->addWidget(fieldLabel(u"Ре&шение (всеки ред на свой ред в прегледа):"_s, m_explanation, page));
    layout->addWidget(m_explanation);
    QLabel *explanationChecks = checksLabel(u"Решение"_s);
    layout->addWidget(explanationChecks);
    watch({ BankPlace::Field::Explanation, FieldSpot::Rows::Every }, m_explanation, explanationChecks);
    connect(m_explanation, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_model.setExplanationText(m_current, m_explanation->toPlainText());
    });
    layout->addStretch();
    return page;
}

QWidget *EditorWindow::createTestPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"testPage"_s);
    auto *layout = new QVBoxLayout(page);
    m_title = new QLineEdit(page);
    m_title->setObjectName(u"title"_s);
    layout->addWidget(fieldLabel(u"&Заглавие на теста:"_s, m_title, page));
    layout->addWidget(m_title);
    QLabel *titleChecks = checksLabel(u"Заглавие"_s);
    layout->addWidget(titleChecks);
    watch({ BankPlace::Field::Settings, FieldSpot::Rows::One, SettingsRow::kTitle }, m_title, titleChecks);
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString &text) { m_model.setTitle(text); });

    auto *switches = new QGroupBox(u"Настройки"_s, page);
    auto *switchLayout = new QVBoxLayout(switches);
    for (std::size_t s = 0; s < kSwitchFields.size(); ++s) {
        auto *box = new QCheckBox(kSwitchFields.at(s).text, switches);
        box->setObjectName(u"switch%1"_s.arg(s + 1));
        const Switch which = kSwitchFields.at(s).which;
        connect(box, &QCheckBox::clicked, this, [this, which, box](bool on) {
            if (!m_model.setSwitch(which, on))
                box->setChecked(m_model.isOn(which));
        });
        switchLayout->addWidget(box);
        m_switches.at(s) = box;
    }
    QLabel *settingsChecks = checksLabel(u"Настройки"_s);
    switchLayout->addWidget(settingsChecks);
    watch({ BankPlace::Field::Settings, FieldSpot::Rows::EveryButTitle }, switches, settingsChecks);
    layout->addWidget(switches);

    m_note = textBox(page, 6);
    m_note->setObjectName(u"note"_s);
    layout->addWidget(fieldLabel(u"&Бележка към теста:"_s, m_note, page));
    layout->addWidget(m_note);
    QLabel *noteChecks = checksLabel(u"Бележка"_s);
    layout->addWidget(noteChecks);
    watch({ BankPlace::Field::Note, FieldSpot::Rows::Every }, m_note, noteChecks);
    connect(m_note, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_model.setNoteText(m_note->toPlainText());
    });
    layout->addStretch();
    return page;
}

void EditorWindow::connectModel()
{
    connect(&m_model, &EditorModel::documentChanged, this, &EditorWindow::documentChanged);
    connect(&m_model, &EditorModel::checksChanged, this, &EditorWindow::refreshChecks);
    connect(&m_model, &EditorModel::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_model, &EditorModel::folderChanged, this,
        [this](const QString &folder) { setWindowTitle(editorWindowTitle(folder)); });
}

void EditorWindow::documentChanged(const DocumentChange &change)
{
    const int count = m_model.questionCount();
    switch (change.part) {
    case DocumentChange::Part::Whole:
        m_current = count > 0 ? std::clamp(m_current, 0, count - 1) : -1;
        break;
    case DocumentChange::Part::QuestionList:
    case DocumentChange::Part::Question:
        m_current = change.question < count ? change.question : count - 1;
        if (m_current >= 0)
            m_pages->setCurrentWidget(m_pages->widget(0));
        break;
    case DocumentChange::Part::Settings:
    case DocumentChange::Part::Note:
        m_pages->setCurrentWidget(m_pages->widget(1));
        break;
    }
    refreshList();
    refreshQuestion();
    refreshTest();
    refreshChecks();
}

void EditorWindow::showQuestion(int q)
{
    if (q < -1 || q >= m_model.questionCount())
        return;
    m_current = q;
    m_figureReport->clear();
    setCurrentAnswer(0);
    refreshList();
    refreshQuestion();
    refreshChecks();
}

void EditorWindow::refreshList()
{
    const QScopedValueRollback<bool> showing(m_showing, true);
    const int count = m_model.questionCount();
    while (m_questionList->count() > count)
        delete m_questionList->takeItem(m_questionList->count() - 1);
    while (m_questionList->count() < count)
        m_questionList->addItem(QString());
    const QIcon faultIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int q = 0; q < count; ++q) {
        QListWidgetItem *item = m_questionList->item(q);
        const auto faults = static_cast<int>(m_model.faultsOfQuestion(q).size());
        item->setText(questionListText(q, m_model.question(q).text, faults));
        item->setIcon(faults > 0 ? faultIcon : QIcon());
    }
    m_questionList->setCurrentRow(m_current);
}

void EditorWindow::refreshQuestion()
{
    const QScopedValueRollback<bool> showing(m_showing, true);
    m_questionPage->setEnabled(m_current >= 0);
    const EditorQuestion shown = m_current >= 0 ? m_model.question(m_current) : EditorQuestion {};
    showText(m_questionText, shown.text);
    const auto answerCount = static_cast<int>(shown.answers.size());
    for (int a = 0; a < BankLimits::kMaxAnswers; ++a) {
        const AnswerRow &row = m_answers.at(static_cast<std::size_t>(a));
        const bool present = a < answerCount;
        for (QWidget *part : { static_cast<QWidget *>(row.label), static_cast<QWidget *>(row.text),
                 static_cast<QWidget *>(row.key) })
            part->setVisible(present);
        showText(row.text, present ? shown.answers.at(a) : QString());
        row.key->setChecked(present && shown.key == a);
    }
    if (m_currentAnswer >= std::max(answerCount, 1))
        setCurrentAnswer(answerCount - 1);

    const QImage picture = m_current >= 0 ? m_model.figurePicture(m_current) : QImage();
    if (picture.isNull()) {
        m_figureView->setPixmap(QPixmap());
        m_figureView->setText(shown.figure.fileName.isEmpty() ? u"Няма чертеж"_s : shown.figure.fileName);
    } else {
        m_figureView->setPixmap(
            QPixmap::fromImage(picture.scaled(kFigureShown, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    m_figureView->setAccessibleDescription(shown.figure.fileName);
    m_removeFigure->setEnabled(!shown.figure.fileName.isEmpty());
    showText(m_figureText, shown.figureText);
    showText(m_explanation, linesText(shown.explanation));
    refreshEnabled();
}

void EditorWindow::refreshTest()
{
    const QScopedValueRollback<bool> showing(m_showing, true);
    showText(m_title, m_model.title());
    for (std::size_t s = 0; s < kSwitchFields.size(); ++s) {
        const Switch which = kSwitchFields.at(s).which;
        const bool on = m_model.isOn(which);
        m_switches.at(s)->setChecked(on);
        m_switches.at(s)->setEnabled(m_model.canSetSwitch(which, !on));
    }
    showText(m_note, m_model.noteText());
}

void EditorWindow::refreshChecks()
{
    for (const CheckedField &checked : m_checkedFields) {
        const FieldChecks checks = checksAt(m_model, checked.spot, m_current);
        checked.checks->setText(shownChecks(checks));
        checked.checks->setVisible(!checks.isEmpty());
        checked.field->setAccessibleDescription(spokenChecks(checks));
    }
    refreshList();

    const QStringList blockers = m_model.exportBlockers();
    m_summary->setText(
        checkSummary(static_cast<int>(blockers.size()), static_cast<int>(m_model.warnings().size())));
    const QString refusal = exportRefusal(blockers);
    const auto explain = [this, &refusal](QAction *exportAction, const QString &what) {
        exportAction->setEnabled(m_model.canExport());
        const QString why = m_model.canExport() ? what : refusal;
        exportAction->setToolTip(why);
        exportAction->setStatusTip(why.section(u'\n', 0, 0));
    };
    explain(m_exportAction, u"Прави една програма за ученика, която носи теста в себе си."_s);
    explain(m_exportPackageAction,
        u"Прави пакет на Debian с програмата за ученика, който се инсталира до ВЕЛТ и до другите тестове."_s);
    m_summary->setToolTip(m_model.canExport() ? QString() : refusal);
}

void EditorWindow::refreshEnabled()
{
    const bool has = m_current >= 0;
    m_addQuestion->setEnabled(m_model.canInsertQuestion());
    m_removeQuestion->setEnabled(has && m_model.canRemoveQuestion());
    m_questionUp->setEnabled(has && m_current > 0);
    m_questionDown->setEnabled(has && m_current + 1 < m_model.questionCount());
    const int answers = has ? static_cast<int>(m_model.question(m_current).answers.size()) : 0;
    m_addAnswer->setEnabled(has && m_model.canInsertAnswer(m_current));
    m_removeAnswer->setEnabled(has && m_model.canRemoveAnswer(m_current));
    m_answerUp->setEnabled(has && m_currentAnswer > 0);
    m_answerDown->setEnabled(has && m_currentAnswer + 1 < answers);
}

void EditorWindow::setCurrentAnswer(int a)
{
    m_currentAnswer = std::max(a, 0);
    const int number = m_currentAnswer + 1;
    m_removeAnswer->setText(u"Ма&хни отговор %1"_s.arg(number));
    m_answerUp->setText(u"Отговор %1 по-гор&е"_s.arg(number));
    m_answerDown->setText(u"Отговор %1 по-до&лу"_s.arg(number));
    refreshEnabled();
}

void EditorWindow::importFigure()
{
    const QString path = QFileDialog::getOpenFileName(this, u"Вмъкване на чертеж"_s, m_model.folder(),
        u"Снимки и рисунки (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"_s);
    if (path.isEmpty())
        return;
    importFigureFile(path);
}

FigureImport EditorWindow::importFigureFile(const QString &path)
{
    FigureImport import = m_model.importFigure(m_current, path);
    m_figureReport->setText(import.report());
    statusBar()->showMessage(import.report());
    return import;
}

void EditorWindow::newTest()
{
    if (!maySetAside())
        return;
    m_model.startNew();
    m_pages->setCurrentWidget(m_pages->widget(1));
}

bool EditorWindow::openFolder(const QString &folder)
{
    const EditorModel::Opened opened = m_model.open(folder);
    if (!opened.opened) {
        QMessageBox::warning(this, u"Отваряне на тест"_s,
            u"Тестът в „%1“ не може да се отвори:\n\n%2"_s.arg(folder, opened.problems.join(u'\n')));
        return false;
    }
    showQuestion(m_model.questionCount() > 0 ? 0 : -1);
    if (!opened.problems.isEmpty())
        QMessageBox::information(this, u"Отваряне на тест"_s,
            u"Тестът е отворен, но това от bank.json не е взето и няма да се запише отново:\n\n%1"_s.arg(
                opened.problems.join(u'\n')));
    return true;
}

void EditorWindow::openWithDialog()
{
    if (!maySetAside())
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, u"Отваряне на тест: папката с bank.json"_s, m_model.folder());
    if (!folder.isEmpty())
        openFolder(folder);
}

bool EditorWindow::save()
{
    if (m_model.folder().isEmpty())
        return saveAs();
    const QString fault = m_model.save(m_model.folder());
    if (!fault.isEmpty()) {
        QMessageBox::warning(this, u"Запазване"_s, fault);
        return false;
    }
    statusBar()->showMessage(u"Тестът е запазен в „%1“."_s.arg(m_model.folder()));
    return true;
}

bool EditorWindow::saveAs()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, u"Запазване на теста: папка за bank.json и чертежите"_s, m_model.folder());
    if (folder.isEmpty())
        return false;
    const QString fault = m_model.save(folder);
    if (!fault.isEmpty()) {
        QMessageBox::warning(this, u"Запазване"_s, fault);
        return false;
    }
    statusBar()->showMessage(u"Тестът е запазен в „%1“."_s.arg(folder));
    return true;
}

PupilExport EditorWindow::exportProgram(const QString &outPath)
{
    const QString player = installedPlayer();
    if (player.isEmpty())
        return { { missingPlayerFault() }, {} };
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

void EditorWindow::exportPackageWithDialog()
{
    const QString caption = u"Пакет за инсталиране"_s;
    if (!m_model.canExport()) {
        QMessageBox::warning(this, caption, exportRefusal(m_model.exportBlockers()));
        return;
    }
    QString name = nameFromTitle(m_model.title());
    for (;;) {
        bool chosen = false;
        name = QInputDialog::getText(this, caption,
            u"&Име на теста в пакета velt-ИМЕ (малки латински букви, цифри и тирета между тях):"_s,
            QLineEdit::Normal, name, &chosen);
        if (!chosen)
            return;
        const QString fault = testNameFault(name);
        if (fault.isEmpty())
            break;
        QMessageBox::warning(this, caption, fault);
    }
    const QString outDir
        = QFileDialog::getExistingDirectory(this, u"Пакет за инсталиране: в коя папка да се запише"_s);
    if (outDir.isEmpty())
        return;
    const PackageExport result = exportPackage(outDir, name);
    if (!result.faults.isEmpty()) {
        QMessageBox::warning(this, caption, u"Пакетът не е направен:\n\n%1"_s.arg(result.faults.join(u'\n')));
        return;
    }
    QString done = u"Пакетът е записан в „%1“. На компютъра на ученика се инсталира с\n"
                   "sudo apt install ./%2"_s.arg(result.debPath, QFileInfo(result.debPath).fileName());
    if (!result.warnings.isEmpty())
        done += u"\n\nПредупреждения:\n"_s + result.warnings.join(u'\n');
    QMessageBox::information(this, caption, done);
}

void EditorWindow::exportWithDialog()
{
    if (!m_model.canExport()) {
        QMessageBox::warning(this, u"Програма за ученика"_s, exportRefusal(m_model.exportBlockers()));
        return;
    }
    const QString out = QFileDialog::getSaveFileName(this, u"Програма за ученика: къде да се запише"_s);
    if (out.isEmpty())
        return;
    const PupilExport result = exportProgram(out);
    if (!result.faults.isEmpty()) {
        QMessageBox::warning(this, u"Програма за ученика"_s,
            u"Програмата за ученика не е направена:\n\n%1"_s.arg(result.faults.join(u'\n')));
        return;
    }
    QString done = u"Програмата за ученика е записана в „%1“. Ученикът я стартира направо; тя не чете "
                   "нищо друго."_s.arg(out);
    if (!result.warnings.isEmpty())
        done += u"\n\nПредупреждения:\n"_s + result.warnings.join(u'\n');
    QMessageBox::information(this, u"Програма за ученика"_s, done);
}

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
    m_preview->close();
    event->accept();
}

} // namespace Velt
