// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_formats/questionimport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

namespace Velt {

// Questions and imports as a failed expectation shows them.
void PrintTo(const BankQuestion &question, std::ostream *out);
void PrintTo(const ImportNote &note, std::ostream *out);

namespace ImportFixture {

// All an import holds, a line each, for the message of a failed expectation.
std::string described(const QuestionImport &import);

// A question as a reader should give it: its right answer is `answers`'s
// item `right` (from 0).
BankQuestion choice(
    const QString &text, const QStringList &answers, int right, const QStringList &explanation = {});

// The bytes of a file of tests/question_formats/samples.
QByteArray sample(const QString &name);
QString samplePath(const QString &name);

// A text as Windows-1251 writes it.
QByteArray windows1251(const QString &text);

} // namespace ImportFixture

} // namespace Velt
