// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"

#include <QString>

namespace Velt {

// The category a test's questions go into in Moodle's question bank: one
// named after the test's title at the top of the course's bank. A "/" in
// the title is written "//", as Moodle reads it.
QString categoryPath(const QString &title);

// The last category of a Moodle path ("$course$/top/Геометрия/Ъгли" gives
// "Ъгли"), "$course$" and "top" not being names a teacher gave; empty when
// the path has no other.
QString categoryTitle(const QString &path);

// A name for question q of `count` in Moodle's list of questions: its
// number, as wide as the last one's so that the list sorts in the test's
// order, and the start of its text.
QString exportedName(const BankQuestion &question, int q, int count);

// How a question that did not come in is named to the teacher: by its name
// in the file, else by the start of its text, each quoted as the bank's
// messages quote a text, else by its place in the file (the first is 1).
QString listedName(const QString &name, const QString &text, int place);

} // namespace Velt
