// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/questionpage.h"

#include "bank/figure/figurebox.h"
#include "editor_model/editormodel.h"
#include "editor_window/checkedfields.h"
#include "editor_window/fieldwidgets.h"
#include "quiz_window/accessibility.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The size that refresh scales a figure's picture down to, keeping its aspect ratio.
const QSize kFigureShownSize(FigureBox::kWidth, FigureBox::kHeight);

// What a screen reader calls a key radio: which answer, and what it says, so
// that the teacher hears the answer she makes the key.
QString keyRadioName(int a, const QString &answer)
{
    // simplified() collapses whitespace, so an answer spread over spaces or lines reads as one
    // line. An empty answer gets a fixed word in its place.
    const QString shown = answer.simplified();
    return u"Отговор %1 е верният: %2"_s.arg(a + 1).arg(shown.isEmpty() ? u"празен"_s : shown);
}

// The sentence that chooseKey emits through told once the key has changed.
QString chosenKeyText(int a, const QString &answer)
{
    const QString shown = answer.simplified();
    return u"Верният отговор е отговор %1: %2."_s.arg(a + 1).arg(shown.isEmpty() ? u"празен"_s : shown);
}

} // namespace

QuestionPage::QuestionPage(EditorModel &model, CheckedFields &checkedFields, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(u"questionPage"_s);
    auto *columns = new QHBoxLayout(this);
    columns->addWidget(createTextAndAnswers(checkedFields), 1);
    columns->addWidget(createFigureAndSolution(checkedFields), 1);
    // Watches focus changes across the whole application. When focus comes to an answer's text or
    // key radio, that answer becomes current, so the remove and move buttons name it and act on
    // it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        const int a = answerOf(now);
        if (a >= 0)
            setCurrentAnswer(a);
    });
    // Starting with no question leaves the page disabled and its fields empty.
    showQuestion(-1);
}

QWidget *QuestionPage::createTextAndAnswers(CheckedFields &checkedFields)
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    m_questionText = addTextBox(checkedFields, layout,
        { u"questionText"_s, u"Те&кст на въпроса:"_s, u"Текст на въпроса"_s, BankPlace::Field::QuestionText,
            5, &EditorModel::setQuestionText });

    auto *answers = new QGroupBox(u"Отговори (кръгчето отбелязва верния)"_s, column);
    answers->setObjectName(u"answers"_s);
    auto *grid = new QGridLayout(answers);
    // The model keeps one key or none, and the radios only show it: they
    // are one group that the page keeps exclusive itself, as a question
    // without a key checks none. Tab stops at the key's radio alone (the
    // first, without a key) and the arrows choose among them, as in any
    // group of radios.
    m_keyGroup = new QButtonGroup(this);
    m_keyGroup->setExclusive(false);
    // All kMaxAnswers rows are built once. refresh hides the rows past the question's answer
    // count.
    for (int a = 0; a < BankLimits::kMaxAnswers; ++a) {
        AnswerRow &row = m_answers.at(static_cast<std::size_t>(a));
        row.text = editorLineEdit(answers);
        row.text->setObjectName(u"answer%1"_s.arg(a + 1));
        row.label = new QLabel(u"Отговор &%1:"_s.arg(a + 1), answers);
        row.label->setBuddy(row.text);
        row.key = new QRadioButton(u"верен"_s, answers);
        row.key->setObjectName(u"key%1"_s.arg(a + 1));
        // Auto-exclusive only so that a screen reader is told it is a
        // radio button: the group, which is not exclusive so that a test
        // may have no key, decides what a click does.
        row.key->setAutoExclusive(true);
        // The filter turns the arrow keys on a radio into moveKey.
        row.key->installEventFilter(this);
        // The id is the answer's index, so idClicked hands chooseKey the answer number.
        m_keyGroup->addButton(row.key, a);
        grid->addWidget(row.label, a, 0);
        grid->addWidget(row.text, a, 1);
        grid->addWidget(row.key, a, 2);
        // The checks of an answer stand on its row, so that a fault that
        // comes and goes moves nothing.
        FieldChecksLabel *checks = checkedFields.watch(
            row.text, u"Отговор %1"_s.arg(a + 1), { BankPlace::Field::Answer, FieldSpot::Rows::One, a });
        grid->addWidget(checks, a, 3);
        // textEdited fires only on the user's typing and not when refresh sets the text, so a
        // shown answer is never written back as an edit.
        connect(row.text, &QLineEdit::textEdited, this,
            [this, a](const QString &text) { taken(m_model.setAnswerText(m_question, a, text)); });
    }
    // Tab goes through the answers' texts first and then once to the key,
    // as a form reads: the radios beside them are one stop.
    QWidget *previous = m_questionText;
    // std::exchange returns the old widget and stores the new one, chaining question text, answer
    // 1 through the last answer, then key 1 through the last key. Only one radio takes Tab focus
    // in refresh, so the radios make a single stop.
    for (const AnswerRow &row : m_answers)
        setTabOrder(std::exchange(previous, row.text), row.text);
    for (const AnswerRow &row : m_answers)
        setTabOrder(std::exchange(previous, row.key), row.key);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    connect(m_keyGroup, &QButtonGroup::idClicked, this, &QuestionPage::chooseKey);

    // The key's checks are shown once, taken from the first radio.
    FieldChecksLabel *keyChecks
        = checkedFields.watch(m_answers.front().key, u"Верен отговор"_s, { BankPlace::Field::Key });
    // A screen reader hears the key's faults on whichever radio it reaches.
    for (const AnswerRow &row : m_answers)
        checkedFields.watchAlso(row.key, keyChecks, { BankPlace::Field::Key });
    FieldChecksLabel *answersChecks
        = checkedFields.watch(answers, u"Отговори"_s, { BankPlace::Field::Answer });
    // Grid row kMaxAnswers is the first row below every answer row.
    const int afterRows = BankLimits::kMaxAnswers;
    grid->addWidget(keyChecks, afterRows, 0, 1, 4);
    grid->addWidget(answersChecks, afterRows + 1, 0, 1, 4);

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
    grid->addLayout(answerButtons, afterRows + 2, 0, 1, 4);
    connect(m_addAnswer, &QPushButton::clicked, this, &QuestionPage::addAnswer);
    connect(m_removeAnswer, &QPushButton::clicked, this, &QuestionPage::removeAnswer);
    // When the model accepts the move, the current answer follows it, so repeated clicks keep
    // moving the same answer.
    connect(m_answerUp, &QPushButton::clicked, this, [this] {
        if (m_model.moveAnswer(m_question, m_currentAnswer, m_currentAnswer - 1))
            setCurrentAnswer(m_currentAnswer - 1);
    });
    connect(m_answerDown, &QPushButton::clicked, this, [this] {
        if (m_model.moveAnswer(m_question, m_currentAnswer, m_currentAnswer + 1))
            setCurrentAnswer(m_currentAnswer + 1);
    });
    layout->addWidget(answers);
    layout->addStretch();
    return column;
}

QWidget *QuestionPage::createFigureAndSolution(CheckedFields &checkedFields)
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *figure = new QGroupBox(u"Чертеж"_s, column);
    auto *figureLayout = new QVBoxLayout(figure);
    auto *pictureRow = new QHBoxLayout;
    m_figureView = new FigureDropBox(figure);
    m_figureView->setObjectName(u"figureView"_s);
    m_figureView->setAccessibleName(u"Чертежът на въпроса"_s);
    m_figureView->setToolTip(u"Пуснете тук файл JPEG или PNG, за да стане чертеж на въпроса."_s);
    m_figureView->onFileDropped([this](const QString &path) { importFigureFile(path); });
    m_importFigure = new QPushButton(u"Вмъкни &чертеж…"_s, figure);
    m_importFigure->setToolTip(u"Взема снимка или рисунка във вид JPEG или PNG."_s);
    m_importFigure->setObjectName(u"importFigure"_s);
    m_removeFigure = new QPushButton(u"Махн&и чертежа"_s, figure);
    m_removeFigure->setObjectName(u"removeFigure"_s);
    m_figureReport = new QLabel(figure);
    m_figureReport->setObjectName(u"figureReport"_s);
    m_figureReport->setWordWrap(true);
    m_figureReport->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FieldChecksLabel *figureChecks = checkedFields.watch(
        m_importFigure, u"Чертеж"_s, { BankPlace::Field::Figure, FieldSpot::Rows::Every });
    auto *figureButtons = new QVBoxLayout;
    figureButtons->addWidget(m_importFigure);
    figureButtons->addWidget(m_removeFigure);
    figureButtons->addWidget(m_figureReport, 1);
    pictureRow->addWidget(m_figureView);
    pictureRow->addLayout(figureButtons, 1);
    figureLayout->addLayout(pictureRow);
    figureLayout->addWidget(figureChecks);
    connect(m_importFigure, &QPushButton::clicked, this, &QuestionPage::importFigure);
    // Clears the report of an earlier import along with the figure.
    connect(m_removeFigure, &QPushButton::clicked, this, [this] {
        m_model.removeFigure(m_question);
        m_figureReport->clear();
    });

    m_figureText = addTextBox(checkedFields, figureLayout,
        { u"figureText"_s, u"Опи&сание на чертежа за ученик, който не го вижда:"_s, u"Описание на чертежа"_s,
            BankPlace::Field::FigureText, 2, &EditorModel::setFigureText });
    layout->addWidget(figure);

    m_explanation = addTextBox(checkedFields, layout,
        { u"explanation"_s, u"Ре&шение (всеки ред на свой ред в прегледа):"_s, u"Решение"_s,
            BankPlace::Field::Explanation, 5, &EditorModel::setExplanationText });
    layout->addStretch();
    return column;
}

void QuestionPage::showQuestion(int q)
{
    // Any index outside the questions means no question.
    m_question = q >= 0 && q < m_model.questionCount() ? q : -1;
    // The report belongs to the question shown before, so it is cleared.
    m_figureReport->clear();
    refresh();
    // The answer commands act on the answer the teacher is in, also when
    // another question came into the fields around her.
    setCurrentAnswer(std::clamp(answerOf(QApplication::focusWidget()), 0, std::max(answerCount() - 1, 0)));
}

// The TextBox bundles the object name, the label, the spoken name, the checked field, the row
// count and the model's setter for one multi-line field.
QPlainTextEdit *QuestionPage::addTextBox(CheckedFields &checkedFields, QBoxLayout *layout, const TextBox &box)
{
    QPlainTextEdit *edit = editorTextBox(layout->parentWidget(), box.rows);
    edit->setObjectName(box.objectName);
    checkedFields.add(layout, box.label, edit, box.accessibleName, { box.field, FieldSpot::Rows::Every });
    // set is a pointer to an EditorModel member, called with the current question and the box's
    // whole text.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, set = box.set] {
        // m_showing is true while refresh puts the model's text in, so that text does not come
        // back as an edit.
        if (!m_showing)
            taken((m_model.*set)(m_question, edit->toPlainText()));
    });
    return edit;
}

int QuestionPage::answerOf(const QWidget *widget) const
{
    for (int a = 0; a < BankLimits::kMaxAnswers; ++a) {
        const AnswerRow &row = m_answers.at(static_cast<std::size_t>(a));
        if (widget && (widget == row.text || widget == row.key))
            return a;
    }
    return -1;
}

int QuestionPage::answerCount() const
{
    return m_question >= 0 ? static_cast<int>(m_model.question(m_question).answers.size()) : 0;
}

void QuestionPage::refresh()
{
    // Sets m_showing for this call and restores its earlier value on return, also when refresh is
    // called from within a refresh.
    const QScopedValueRollback<bool> showing(m_showing, true);
    // After questions are removed, the index may lie past the end. It falls to the last question,
    // or to -1 when none is left.
    if (m_question >= m_model.questionCount())
        m_question = m_model.questionCount() - 1;
    setEnabled(m_question >= 0);
    // With no question, a default EditorQuestion empties every field.
    const EditorQuestion shown = m_question >= 0 ? m_model.question(m_question) : EditorQuestion {};
    showModelText(m_questionText, shown.text);
    const int answers = answerCount();
    // The Tab stop is the key's radio when the key is valid, otherwise the first radio. For
    // example, key 2 of 4 answers makes the third radio take StrongFocus and the others
    // ClickFocus.
    const int tabStop = shown.key >= 0 && shown.key < answers ? shown.key : 0;
    for (int a = 0; a < BankLimits::kMaxAnswers; ++a) {
        const AnswerRow &row = m_answers.at(static_cast<std::size_t>(a));
        const bool present = a < answers;
        const QString answer = present ? shown.answers.at(a) : QString();
        for (QWidget *part : { static_cast<QWidget *>(row.label), static_cast<QWidget *>(row.text),
                 static_cast<QWidget *>(row.key) })
            part->setVisible(present);
        showModelText(row.text, answer);
        // The group is not exclusive, so each radio is set here. Only the key's radio is checked,
        // and none is checked when the key is -1.
        row.key->setChecked(present && shown.key == a);
        // The spoken name includes the answer's text, so it is renewed on each refresh.
        setSpokenName(row.key, keyRadioName(a, answer));
        row.key->setFocusPolicy(a == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // After an answer is removed, the current one moves to the last answer. With 0 answers the
    // bound is 1, so current answer 0 is kept.
    if (m_currentAnswer >= std::max(answers, 1))
        setCurrentAnswer(answers - 1);

    const QImage picture = m_question >= 0 ? m_model.figurePicture(m_question) : QImage();
    // Without a picture, the view shows the figure's file name as text, or a fixed note when there
    // is no figure.
    if (picture.isNull()) {
        m_figureView->setPixmap(QPixmap());
        m_figureView->setText(shown.figure.fileName.isEmpty() ? u"Няма чертеж"_s : shown.figure.fileName);
    } else {
        m_figureView->setPixmap(QPixmap::fromImage(
            picture.scaled(kFigureShownSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    setSpokenDescription(
        m_figureView, shown.figure.fileName.isEmpty() ? u"Няма чертеж"_s : shown.figure.fileName);
    // Removal is offered whenever a file name is set, even when no picture loads.
    m_removeFigure->setEnabled(!shown.figure.fileName.isEmpty());
    showModelText(m_figureText, shown.figureText);
    showModelText(m_explanation, linesText(shown.explanation));
    refreshButtons();
}

// A refused change is undone on screen: refresh shows again what the model holds.
void QuestionPage::taken(bool accepted)
{
    if (!accepted)
        refresh();
}

void QuestionPage::refreshButtons()
{
    const int answers = answerCount();
    // The model answers these checks for m_question, and is also asked when that is -1.
    m_addAnswer->setEnabled(m_model.canInsertAnswer(m_question));
    m_removeAnswer->setEnabled(m_model.canRemoveAnswer(m_question));
    m_answerUp->setEnabled(m_question >= 0 && m_currentAnswer > 0);
    // Down is offered only when an answer follows the current one.
    m_answerDown->setEnabled(m_question >= 0 && m_currentAnswer + 1 < answers);
    // The greyed texts state the limits taken from BankLimits.
    explainWhenGreyed(m_addAnswer,
        u"Въпросът вече има %1 отговора, колкото най-много побира прозорецът на ученика."_s.arg(
            BankLimits::kMaxAnswers));
    explainWhenGreyed(
        m_removeAnswer, u"Въпросът трябва да има поне %1 отговора."_s.arg(BankLimits::kMinAnswers));
}

void QuestionPage::setCurrentAnswer(int a)
{
    // A negative index becomes 0, so the labels never name answer 0.
    m_currentAnswer = std::max(a, 0);
    const int number = m_currentAnswer + 1;
    m_removeAnswer->setText(u"Ма&хни отговор %1"_s.arg(number));
    m_answerUp->setText(u"Отговор %1 по-гор&е"_s.arg(number));
    m_answerDown->setText(u"Отговор %1 по-до&лу"_s.arg(number));
    refreshButtons();
}

void QuestionPage::chooseKey(int a)
{
    // Ignores a radio id that is past the question's answers.
    if (m_question < 0 || a < 0 || a >= answerCount())
        return;
    // Worked out before setKey, so clicking the key that is already chosen tells nothing.
    const bool changed = m_model.question(m_question).key != a;
    m_model.setKey(m_question, a);
    // Clicking the key again would uncheck its radio; the model's key stays.
    refresh();
    if (changed)
        emit told(chosenKeyText(a, m_model.question(m_question).answers.at(a)));
}

void QuestionPage::moveKey(int by)
{
    const int answers = answerCount();
    if (answers == 0)
        return;
    const int key = m_model.question(m_question).key;
    // With no key, counting starts just before the first answer when moving forward (-1 then 0) or
    // just after the last when moving back.
    const int from = key >= 0 ? key : (by > 0 ? -1 : answers);
    // Wraps both ways even though C++ % keeps the sign. With 4 answers, key 3 and +1 gives 0; key
    // 0 and -1 gives (-1 % 4 + 4) % 4 = 3.
    const int to = ((from + by) % answers + answers) % answers;
    chooseKey(to);
    // Focus follows to the new key's radio, which refresh has just made the Tab stop.
    m_answers.at(static_cast<std::size_t>(to)).key->setFocus(Qt::TabFocusReason);
}

bool QuestionPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only the key radios carry this filter. The arrows are consumed, so the radios' own
    // auto-exclusive arrow handling never runs.
    if (event->type() == QEvent::KeyPress && qobject_cast<QRadioButton *>(watched)) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            moveKey(-1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            moveKey(1);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QuestionPage::addAnswer()
{
    // Inserts after the current answer, at most at the end. For example, current answer 1 of 3
    // gives at 2.
    const int at = std::min(m_currentAnswer + 1, answerCount());
    if (m_model.insertAnswer(m_question, at)) {
        setCurrentAnswer(at);
        // Focusing the new text also makes it current through the focusChanged handler.
        m_answers.at(static_cast<std::size_t>(at)).text->setFocus();
    }
}

void QuestionPage::removeAnswer()
{
    const int a = m_currentAnswer;
    // Checked before the removal, which changes the question's answers and key.
    const bool wasKey = m_question >= 0 && m_model.question(m_question).key == a;
    if (!m_model.removeAnswer(m_question, a))
        return;
    if (wasKey)
        emit told(u"Отговор %1 беше верният. Въпросът е без верен отговор, докато не изберете друг; "
                  "Ctrl+Z връща отговора."_s.arg(a + 1));
    else
        emit told(u"Отговор %1 е махнат."_s.arg(a + 1));
}

void QuestionPage::importFigure()
{
    // The dialog opens in the test's folder. The filter lists the extensions in both cases.
    const QString path = QFileDialog::getOpenFileName(this, u"Вмъкване на чертеж"_s, m_model.folder(),
        u"Снимки и рисунки (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"_s);
    if (!path.isEmpty())
        importFigureFile(path);
}

FigureImport QuestionPage::importFigureFile(const QString &path)
{
    // The import's report is shown beside the figure and is also emitted through told.
    FigureImport import = m_model.importFigure(m_question, path);
    m_figureReport->setText(import.report());
    emit told(import.report());
    return import;
}

} // namespace Velt
