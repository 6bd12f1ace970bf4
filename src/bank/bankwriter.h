// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"

#include <QByteArray>
#include <QString>

namespace Velt {

// bank.json as the teacher's editor writes it, for readBankFolder to read
// back the same bank: UTF-8, two blanks a level, one item a line, the fields
// in a fixed order (settings, note, questions; text, answers, key, figure,
// figureText, explanation), and only what JSON must escape escaped. A field
// that holds nothing (no key, no figure, an empty note, figureText or
// explanation) is left out, as the reader takes a missing one for empty.
// This is the layout the shipped bank.json was written in.
QByteArray bankJson(const BankFile &bank);

// Writes a bank into a folder, made if it is not there: the figures the bank
// holds (those with figureBytes) and then bank.json, each replaced whole or
// not at all as writeOutputFile writes it, never through a link nor over
// anything but a regular file. A figure file that already holds its bytes is
// not written again, a figure without bytes is left as the folder has it,
// and files the bank does not name are left alone. Returns what went wrong,
// in Bulgarian, or an empty text when everything was written.
QString writeBankFolder(const BankFile &bank, const QString &folder);

} // namespace Velt
