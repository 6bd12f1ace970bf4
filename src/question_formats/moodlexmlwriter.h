// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"

#include <QByteArray>

namespace Velt {

// The test's questions as Moodle XML in UTF-8, as Moodle itself exports
// them: a category named after the test's title, then each question a
// "multichoice" of one right answer (fraction 100, the others 0), its
// answers shuffled and lettered A, B, C, D. Its text is HTML, a line break a
// <br>, with the figure after it as an <img alt="…"> of the figure's words,
// the figure's bytes carried in the question as base64. The explanation is
// the general feedback. readMoodleXml gives the same questions back,
// figures included (see textToHtml for the blanks and tabs of a text).
QByteArray writeMoodleXml(const BankFile &bank);

} // namespace Velt
