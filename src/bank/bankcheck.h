// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "bank/banklimits.h"
#include "bank/banksettings.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Velt {

// Where in the bank a fault stands, so that an editor can show its message
// beside the field it names. Questions and rows count from 0.
struct BankPlace
{
    enum class Field {
        // The bank as a whole: how many questions a run has.
        Bank,
        // A settings line, or with row -1 the lines as a whole (how many).
        Settings,
        Note,
        QuestionText,
        // An answer, or with row -1 the answers as a whole (how many).
        Answer,
        Key,
        Figure,
        FigureText,
        Explanation,
    };

    Field field = Field::Bank;
    int question = -1;
    int row = -1;

    friend bool operator==(const BankPlace &, const BankPlace &) = default;
};

struct BankFault
{
    BankPlace place;
    // In Bulgarian, naming the field and the characters as a teacher knows
    // them from the editor, not as bank.json spells them.
    QString message;

    friend bool operator==(const BankFault &, const BankFault &) = default;
};

// The messages of the faults, in their order.
QStringList faultMessages(const QList<BankFault> &faults);

// The number of questions a run of this bank holds, the copy that the
// guessing check adds included.
int runQuestionCount(const BankFile &bank);

// Every fault is reported, each naming the question it concerns, so that a
// teacher can mend the whole bank in one pass.
QStringList checkBank(const BankFile &bank);

// The faults of checkBank, each with the field it stands beside: those of
// the test as a whole (its settings, note and number of questions), then
// those of each question, which depend on that question alone and on
// whether the settings ask for phrase mode.
QList<BankFault> placedBankFaults(const BankFile &bank);
QList<BankFault> placedTestFaults(const BankFile &bank);
QList<BankFault> placedQuestionFaults(const BankQuestion &question, int q, bool phraseMode);

// The part of checkBank without which a run cannot be built at all: six
// settings lines, a run of 3 to 29 questions, 2 to 5 answers to each. The
// rest of checkBank keeps the pupil from seeing what the teacher did not
// mean, and the build has done it for the bank it compiles in.
QStringList checkRunShape(const BankFile &bank);

// What a run copes with but a teacher most likely did not mean, such as the
// description of a figure that the question does not have; worded as advice.
QStringList bankWarnings(const BankFile &bank);

// The warnings of bankWarnings, each with the field it stands beside; each
// concerns one question alone.
QList<BankFault> placedBankWarnings(const BankFile &bank);
QList<BankFault> placedQuestionWarnings(const BankQuestion &question, int q);

} // namespace Velt
