// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankcheck.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Velt {

class EditorModel;

// The places of the checker's messages that one field of the editor's
// window shows beside it. A field of a question shows those of the question
// on screen; the others have no question.
struct FieldSpot
{
    enum class Rows {
        // The one row given, or with -1 the field as a whole.
        One,
        // Every row of the field: the lines of a text box.
        Every,
        // Every settings line but the title, which has its own field.
        EveryButTitle,
    };

    BankPlace::Field field = BankPlace::Field::Bank;
    Rows rows = Rows::One;
    int row = -1;

    bool holds(const BankPlace &place, int question) const;
};

// Whether a field belongs to a question.
bool isQuestionField(BankPlace::Field field);

struct FieldChecks
{
    QStringList faults;
    QStringList warnings;

    bool isEmpty() const { return faults.isEmpty() && warnings.isEmpty(); }
    friend bool operator==(const FieldChecks &, const FieldChecks &) = default;
};

// The messages that stand beside a field for the question on screen.
FieldChecks checksAt(const EditorModel &model, const FieldSpot &spot, int question);

// The messages as they stand beside the field, a message a line.
QString shownChecks(const FieldChecks &checks);

// The same as a screen reader says them with the field: each message said
// to be a fault or a warning.
QString spokenChecks(const FieldChecks &checks);

// The check of the whole test in a line: how many faults and warnings, and
// whether a pupil's program can be made.
QString checkSummary(int faults, int warnings);

// Why a pupil's program cannot be made, for the export's tool tip: the
// first few faults and how many more.
QString exportRefusal(const QStringList &blockers);

// The same for a file for Moodle, which velt-editor --moodle refuses alike.
QString moodleRefusal(const QStringList &blockers);

// A question as the list of questions shows it: its number, with faults
// how many, and the start of its text.
QString questionListText(int question, const QString &text, int faults);

// The same as a screen reader says it: «Въпрос 3, 2 грешки: …».
QString spokenQuestionListText(int question, const QString &text, int faults);

// The window's title: the test's folder by its name, or a new test, and
// "[*]" where Qt marks unsaved changes.
QString editorWindowTitle(const QString &folder);

} // namespace Velt
