// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankloader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace Velt {

struct PupilExport
{
    // Why no program was written, in Bulgarian: the checker's messages for a
    // test with faults, or what kept the program from being made.
    QStringList faults;
    // The checker's warnings of a test that passed.
    QStringList warnings;
};

struct PupilProgram
{
    // The program's file, empty when it could not be made.
    QByteArray program;
    // The title the pupil sees over the test, on one line.
    QString title;
    QStringList faults;
    QStringList warnings;
};

// The pupil's program of the test in `testFolder`, in memory, as
// exportPupilProgram writes it.
PupilProgram makePupilProgram(const QString &testFolder, const QString &playerPath);

// Makes a pupil's program of the test in `testFolder` without a compiler:
// checks the folder as the build checks a bank, and writes a copy of the
// empty player at `playerPath` to `outPath`, executable, with the test in
// its section: bank.json as the teacher wrote it and each figure as the
// build compiles it in. The program then reads nothing but itself. Needs a
// QGuiApplication on which installWindowFont() has been called, as the title
// is measured as the window shows it.
PupilExport exportPupilProgram(const QString &testFolder, const QString &playerPath, const QString &outPath);

// The resource tree the player registers at kShippedBankFolder, of a bank
// that loadBank (or checkProgramBank) passed in `folder`; nullopt when
// bank.json cannot be read again.
std::optional<QByteArray> carriedPayload(const QString &folder, const BankLoad &load);

struct FilledPlayer
{
    QByteArray program;
    QString fault;
};

// The player's file with its empty section filled with `payload`; a fault
// when the file holds no single empty section or the payload does not fit.
// `playerName` names the player in the fault.
FilledPlayer fillPlayer(const QByteArray &player, const QByteArray &payload, const QString &playerName);

} // namespace Velt
