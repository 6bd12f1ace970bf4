// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace Velt {

// The player's section (CarriedSection::kSize bytes) as the file on the disk
// holds it: empty as built, or filled by the editor's export.
struct PlayerSection
{
    // The section where the program's image lies in memory, only as far as
    // its file holds it: a page beyond the end of the file would end the
    // program with SIGBUS when read.
    QByteArrayView bytes;
    // The size of the program's file.
    qint64 fileSize = -1;
    // Why the section cannot be looked at, in Bulgarian; empty when it can.
    QString fault;
};

PlayerSection playerSection();

} // namespace Velt
