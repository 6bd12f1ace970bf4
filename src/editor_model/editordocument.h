// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Velt {

// A question's figure as the editor holds it.
struct EditorFigure
{
    // The figure's file in the test's folder; empty when the question has
    // no figure.
    QString fileName;
    // The file's bytes, as the folder held them or as an import made them;
    // empty when the file could not be read (it is missing, say), and then
    // saving leaves the folder's file as it is.
    QByteArray bytes;
    // Why the build would refuse the figure, worded to follow its name
    // (readFigure); empty when it takes it. It depends on the bytes alone, so
    // it is found once, when the figure comes in, and not at every edit.
    QString fault;

    friend bool operator==(const EditorFigure &, const EditorFigure &) = default;
};

// A question as the teacher edits it. The key is the index of an answer, so
// it stays with its answer when the answers are edited or reordered, and a
// key that matches no answer cannot be made in the editor.
struct EditorQuestion
{
    static constexpr int kNoKey = -1;

    QString text;
    QStringList answers;
    int key = kNoKey;
    // A key that bank.json gave and that matches none of the answers: kept
    // as it is, shown as a fault beside the key and written back on saving,
    // until the teacher chooses an answer as the key or an answer comes to
    // match it (settleKey). Set only while key is kNoKey.
    std::optional<QString> unmatchedKey;
    EditorFigure figure;
    QString figureText;
    QStringList explanation;

    friend bool operator==(const EditorQuestion &, const EditorQuestion &) = default;
};

// The test being edited: what bank.json and its figures hold.
struct EditorDocument
{
    QStringList settings;
    QStringList note;
    std::vector<EditorQuestion> questions;

    friend bool operator==(const EditorDocument &, const EditorDocument &) = default;
};

// The four settings lines that switch a feature on (1) or off (0).
enum class Switch {
    PhraseMode,
    GuessingCheck,
    // The worked solutions in review ("Дава описание").
    Explanations,
    // The review's own Forward and Back ("Дава обяснения").
    ReviewButtons,
};

// The settings line of a switch.
int settingsRow(Switch which);

// Whether the line of the switch ends in 1, the one value that is on for
// every feature; a line ending in anything but 0 or 1 is a fault of its own.
bool isOn(const QStringList &settings, Switch which);

// The settings with the switch set: the last character of its line becomes
// 1 or 0 when it is a digit, and 1 or 0 is added after it when it is not,
// so that the line keeps the words before it. Missing lines and an empty
// switch line are filled with those of a new test first.
QStringList withSwitch(QStringList settings, Switch which, bool on);

// The settings with line 4, the title, replaced whole; missing lines are
// filled with those of a new test first.
QStringList withTitle(QStringList settings, const QString &title);

// A new test: the settings lines of the shipped test with an empty title, no
// note and no questions.
EditorDocument newDocument();

// A question the teacher adds: no text, the fewest answers a question may
// have, all empty, and no key.
EditorQuestion newQuestion();

// The document of a bank as read: each key becomes the first answer it
// matches character for character, or, matching none, stays unmatchedKey.
// The figures come with their file names only; the caller reads them.
EditorDocument documentFromBank(const BankFile &bank);

// The bank as bank.json is written and checked: each key as the text of its
// answer, an unmatched key as it was read.
BankFile bankFromDocument(const EditorDocument &document);
BankQuestion bankQuestion(const EditorQuestion &question);
// A question as bank.json gives it; its figure's bytes are left to the
// caller, who reads them from the folder or makes them of a picture.
EditorQuestion editorQuestion(const BankQuestion &question);

// Takes an unmatched key as the key when an answer has come to match it,
// and forgets it once a key is chosen.
void settleKey(EditorQuestion &question);

// A text box's text as lines, split at each line break: an empty text is no
// line at all. linesText joins them again.
QStringList textLines(const QString &text);
QString linesText(const QStringList &lines);

} // namespace Velt
