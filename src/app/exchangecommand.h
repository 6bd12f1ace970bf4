// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace Velt {

// velt-editor's commands that carry a test to paper and to Moodle, and bring
// questions in, for scripts and for a teacher at a terminal:
//   --pdf FOLDER OUT.pdf [--variants N] [--large]  the test on paper
//   --moodle FOLDER OUT.xml, --gift FOLDER OUT.gift  the test for Moodle
//   --import FILE FOLDER  the questions of a Moodle XML, GIFT or Aiken file
//                         added to the test in FOLDER, or to a new one there
// Faults and what did not come in go to stderr. The status: 0 when the file
// or the test was written, 1 when the test, the file or the path kept it
// from being written, 2 when the command line is wrong.
bool isExchangeCommand(const QStringList &arguments);
int runExchangeCommand(const QStringList &arguments);

} // namespace Velt
