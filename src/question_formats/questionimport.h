// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Velt {

// The question-exchange formats of the Moodle learning platform that a
// teacher may bring questions in from.
enum class QuestionFormat { MoodleXml, Gift, Aiken };

// How a text file was written: GIFT and Aiken files made in Windows'
// Notepad on a Bulgarian machine are often Windows-1251.
enum class TextEncoding { Utf8, Windows1251 };

// A question of the file, or a part of one, that did not come in, named as
// the teacher finds it in the file, with why in Bulgarian.
struct ImportNote
{
    QString name;
    QString reason;

    friend bool operator==(const ImportNote &, const ImportNote &) = default;
};

// What a question file gave.
struct QuestionImport
{
    // Set when the file as a whole could not be read (not one of the
    // formats, not well-formed XML, too large): then there is nothing else.
    QString fault;
    // What the file was read as; says nothing when the fault is set.
    QuestionFormat format = QuestionFormat::MoodleXml;
    TextEncoding encoding = TextEncoding::Utf8;
    // The questions that came in whole: one right answer of two to five.
    // A Moodle XML figure keeps the file's own bytes and name; the editor
    // makes a figure of it when it takes the question.
    std::vector<BankQuestion> questions;
    // Every question of the file that did not come in, in the file's order.
    std::vector<ImportNote> skipped;
    // What the questions that came in had beyond a test's question, such as
    // an answer's own feedback, which the test has no place for.
    std::vector<ImportNote> leftOut;
    // The last part of the last category the file names: a title the
    // teacher may give the test. Empty when the file names none.
    QString suggestedTitle;

    bool fileRead() const { return fault.isEmpty(); }
};

namespace ImportLimits {
// Moodle's exports of a whole course with its pictures stay far below this;
// a larger file is no question file, and is not read whole.
constexpr qint64 kMaxFileMegabytes = 64;
constexpr qint64 kMaxFileBytes = kMaxFileMegabytes * 1024 * 1024;
// A picture larger than this is no figure of a test; the editor fits a
// figure of a few hundred kilobytes.
constexpr qint64 kMaxPictureBytes = qint64(20) * 1024 * 1024;
// Moodle XML goes five elements deep; a deeper file is made to exhaust the
// reader.
constexpr int kMaxXmlDepth = 32;
// A course's whole bank in Moodle has a few thousand questions, a test 29:
// past this many a file is not read on, so that a file of millions of tiny
// questions does not take gigabytes to list.
constexpr int kMaxQuestions = 10'000;
} // namespace ImportLimits

// Reads a Moodle XML, GIFT or Aiken file, told by its content; the file's
// extension decides only when the content would fit GIFT and Aiken alike.
QuestionImport readQuestionFile(const QString &path);

// The same for bytes already read; `fileName` gives only the extension.
QuestionImport readQuestionBytes(const QByteArray &bytes, const QString &fileName = {});

} // namespace Velt
