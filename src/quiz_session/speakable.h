// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Velt {

// A text of the test as a screen reader should hand it to the voice. The
// screen shows the text exactly as the test has it; a voice that reads a
// screen reader's default punctuation aloud would say «точка и запетая» after
// every answer that ends in «;», «двоеточие» after a clause and «тире» inside
// «по-малък». Here signs that mean nothing when heard go, and signs that mean
// a word are said as that word: «88°30"» as «88 градуса 30 минути»,
// «180° - 60°» with «минус», «3*36°» with «по». Line breaks become pauses.
QString speakable(const QString &shown);

// Parts said one after another as sentences: each ends with a full stop
// unless it ends with its own, and empty parts are left out.
QString sentences(const QStringList &parts);

} // namespace Velt
