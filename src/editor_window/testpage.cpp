// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/testpage.h"

#include "bank/banklimits.h"
#include "bank/banksettings.h"
#include "editor_model/editormodel.h"
#include "editor_window/checkedfields.h"
#include "editor_window/fieldwidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

TestPage::TestPage(EditorModel &model, CheckedFields &checkedFields, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(u"testPage"_s);
    auto *layout = new QVBoxLayout(this);
    m_title = editorLineEdit(this);
    m_title->setObjectName(u"title"_s);
    checkedFields.add(layout, u"&Заглавие на теста:"_s, m_title, u"Заглавие"_s,
        { BankPlace::Field::Settings, FieldSpot::Rows::One, SettingsRow::kTitle });
    // textEdited is emitted only for the teacher's typing, never when code sets the text, so
    // unlike the note this handler needs no m_showing guard; when setTitle refuses the text,
    // refresh puts the model's title back in the field.
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!m_model.setTitle(text))
            refresh();
    });

    auto *switches = new QGroupBox(u"Настройки"_s, this);
    auto *switchLayout = new QVBoxLayout(switches);
    // Each box takes its index s in kSwitchFields three times: as the one-based number of its
    // object name (switch1 to switch4), as its slot in m_switches, and as the entry refresh reads
    // back.
    for (std::size_t s = 0; s < kSwitchFields.size(); ++s) {
        auto *box = new QCheckBox(kSwitchFields.at(s).text, switches);
        box->setObjectName(u"switch%1"_s.arg(s + 1));
        const Switch which = kSwitchFields.at(s).which;
        // clicked, unlike toggled, is not emitted by setChecked, so refresh setting a box never
        // reaches setSwitch; `which` is captured by value because the loop's entry is gone when
        // the lambda runs.
        connect(box, &QCheckBox::clicked, this, [this, which](bool on) {
            if (!m_model.setSwitch(which, on))
                refresh();
        });
        switchLayout->addWidget(box);
        m_switches.at(s) = box;
    }
    switchLayout->addWidget(checkedFields.watch(
        switches, u"Настройки"_s, { BankPlace::Field::Settings, FieldSpot::Rows::EveryButTitle }));
    layout->addWidget(switches);

    m_note = editorTextBox(this, 6);
    m_note->setObjectName(u"note"_s);
    checkedFields.add(layout, u"&Бележка към теста:"_s, m_note, u"Бележка"_s,
        { BankPlace::Field::Note, FieldSpot::Rows::Every });
    // textChanged is emitted also when refresh sets the note from the model, so m_showing keeps
    // that text from being sent back to setNoteText as if typed.
    connect(m_note, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing && !m_model.setNoteText(m_note->toPlainText()))
            refresh();
    });
    layout->addStretch();
    // Runs last, once every box is in m_switches, because refresh reaches each one through that
    // array.
    refresh();
}

void TestPage::refresh()
{
    // m_showing is true for the whole refresh and is restored to its former value on leaving,
    // however refresh leaves.
    const QScopedValueRollback<bool> showing(m_showing, true);
    showModelText(m_title, m_model.title());
    for (std::size_t s = 0; s < kSwitchFields.size(); ++s) {
        const Switch which = kSwitchFields.at(s).which;
        const bool on = m_model.isOn(which);
        QCheckBox *box = m_switches.at(s);
        box->setChecked(on);
        // A box can be clicked only if the model would accept the state a click asks for, the
        // opposite of the current one: a switch that is on stays enabled only while
        // canSetSwitch(which, false) holds.
        box->setEnabled(m_model.canSetSwitch(which, !on));
        // The bounds in the text are read from BankLimits each time, so the message follows the
        // limits the check uses.
        explainWhenGreyed(box,
            u"Не може да се промени сега: тестът би излязъл извън границите на позициите (от %1 до %2)."_s
                .arg(BankLimits::kMinRunQuestions)
                .arg(BankLimits::kMaxRunQuestions));
    }
    showModelText(m_note, m_model.noteText());
}

} // namespace Velt
