// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pupil_export/carriedpayload.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// The pupil's program of a carried test, in memory, as exportPupilProgram
// writes it: a copy of the empty player at `playerPath` with the test in its
// section. The program then reads nothing but itself.
PupilProgram makePupilProgram(const CarriedPayload &test, const QString &playerPath);

// Makes a pupil's program of a carried test without a compiler and writes
// it to `outPath`, executable, as writeOutputFile writes: a regular file
// there is replaced, anything else (a link, a device, a FIFO, a folder) is
// refused and left as it was. Writes nothing when the test has faults.
PupilExport exportPupilProgram(const CarriedPayload &test, const QString &playerPath, const QString &outPath);

struct FilledPlayer
{
    QByteArray program;
    QString fault;
};

// The player's file with its empty section filled with the resource tree
// `tree`, packed (CarriedSection); a fault when the file holds no single
// empty section or the tree is larger than a section takes.
// `playerName` names the player in the fault.
FilledPlayer fillPlayer(const QByteArray &player, const QByteArray &tree, const QString &playerName);

} // namespace Velt
