// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/importdialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Room for a question's start and a reason on a line, and for some ten
// questions in the list, on the smallest screen the editor opens on.
constexpr QSize kDialogSize(680, 560);

QString offeredText(int q, const BankQuestion &question)
{
    QString text = u"%1. %2"_s.arg(q + 1).arg(questionTextStart(question.text));
    if (!question.figureFile.isEmpty())
        text += u" (с чертеж)"_s;
    return text;
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

ImportDialog::ImportDialog(const QString &path, const QuestionImport &read, int room, QWidget *parent)
    : QDialog(parent)
    , m_offered(read.questions)
    , m_choice(static_cast<int>(read.questions.size()), room)
{
    setObjectName(u"importDialog"_s);
    setWindowTitle(u"Внасяне на въпроси от „%1“"_s.arg(QFileInfo(path).fileName()));
    auto *layout = new QVBoxLayout(this);
    if (read.encoding == TextEncoding::Windows1251) {
        QLabel *encoding = wrappedLabel(u"Файлът е прочетен като Windows-1251."_s, this);
        encoding->setObjectName(u"importEncoding"_s);
        layout->addWidget(encoding);
    }
    addQuestionList(layout);
    addNoteList(layout, u"Н&евнесени въпроси:"_s, u"Невнесени въпроси"_s, read.skipped);
    addNoteList(layout, u"&Пропуснато от въпросите:"_s, u"Пропуснато от въпросите"_s, read.leftOut);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_bringIn = buttons->button(QDialogButtonBox::Ok);
    m_bringIn->setText(u"Вне&си"_s);
    m_bringIn->setObjectName(u"bringIn"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"&Отказ"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    refresh();
    resize(kDialogSize);
    m_questions->setFocus();
}

void ImportDialog::addQuestionList(QVBoxLayout *layout)
{
    auto *label = new QLabel(u"&Въпроси за внасяне:"_s, this);
    m_questions = new QListWidget(this);
    m_questions->setObjectName(u"importQuestions"_s);
    m_questions->setAccessibleName(u"Въпроси за внасяне"_s);
    m_questions->setUniformItemSizes(true);
    label->setBuddy(m_questions);
    // A file of a whole course's questions is listed at once: the items are
    // made before the list knows them, and no picture is decoded for them.
    for (int q = 0; q < m_choice.offered(); ++q) {
        auto *item = new QListWidgetItem(offeredText(q, m_offered.at(static_cast<std::size_t>(q))));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(m_choice.isChecked(q) ? Qt::Checked : Qt::Unchecked);
        m_questions->addItem(item);
    }
    if (m_questions->count() > 0)
        m_questions->setCurrentRow(0);
    connect(m_questions, &QListWidget::itemChanged, this, &ImportDialog::itemToggled);

    auto *every = new QPushButton(u"&Избери всички"_s, this);
    every->setObjectName(u"checkEvery"_s);
    every->setToolTip(u"Отмята толкова въпроса отгоре надолу, колкото тестът побира."_s);
    auto *none = new QPushButton(u"&Никой"_s, this);
    none->setObjectName(u"checkNone"_s);
    none->setAccessibleName(u"Не избирай никой"_s);
    connect(every, &QPushButton::clicked, this, [this] { setEveryChecked(true); });
    connect(none, &QPushButton::clicked, this, [this] { setEveryChecked(false); });
    auto *choosing = new QHBoxLayout;
    choosing->addWidget(every);
    choosing->addWidget(none);
    choosing->addStretch(1);

    m_room = wrappedLabel(QString(), this);
    m_room->setObjectName(u"importRoom"_s);
    m_refusal = wrappedLabel(QString(), this);
    m_refusal->setObjectName(u"importRefusal"_s);
    layout->addWidget(label);
    layout->addWidget(m_questions, 1);
    layout->addLayout(choosing);
    layout->addWidget(m_room);
    layout->addWidget(m_refusal);
}

void ImportDialog::addNoteList(
    QVBoxLayout *layout, const QString &label, const QString &name, const std::vector<ImportNote> &notes)
{
    if (notes.empty())
        return;
    auto *shown = new QLabel(label, this);
    auto *list = new QListWidget(this);
    list->setAccessibleName(name);
    // A reason is a sentence, read whole without scrolling sideways; a file
    // of thousands of them is laid out a batch at a time as it is shown.
    list->setWordWrap(true);
    list->setLayoutMode(QListView::Batched);
    shown->setBuddy(list);
    for (const ImportNote &note : notes)
        list->addItem(u"%1 — %2"_s.arg(note.name, note.reason));
    layout->addWidget(shown);
    layout->addWidget(list);
}

std::vector<BankQuestion> ImportDialog::chosenQuestions() const
{
    std::vector<BankQuestion> chosen;
    for (const int q : m_choice.checkedQuestions())
        chosen.push_back(m_offered.at(static_cast<std::size_t>(q)));
    return chosen;
}

void ImportDialog::itemToggled(QListWidgetItem *item)
{
    m_choice.setChecked(m_questions->row(item), item->checkState() == Qt::Checked);
    refresh();
}

void ImportDialog::setEveryChecked(bool checked)
{
    if (checked)
        m_choice.checkAll();
    else
        m_choice.checkNone();
    {
        const QSignalBlocker quiet(m_questions);
        for (int q = 0; q < m_questions->count(); ++q)
            m_questions->item(q)->setCheckState(m_choice.isChecked(q) ? Qt::Checked : Qt::Unchecked);
    }
    refresh();
}

void ImportDialog::refresh()
{
    const QString refusal = m_choice.refusal();
    m_room->setText(m_choice.roomText());
    m_refusal->setText(refusal);
    m_refusal->setVisible(!refusal.isEmpty());
    m_bringIn->setEnabled(refusal.isEmpty());
    m_bringIn->setToolTip(refusal);
    // The list is where the teacher's focus is as she checks: a screen
    // reader reads her the room and why she may not go on with it.
    m_questions->setAccessibleDescription(QStringList { m_choice.roomText(), refusal }.join(u' ').trimmed());
}

} // namespace Velt
