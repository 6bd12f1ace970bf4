// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Velt {

// What a pupil's program carries of a test, and what the check found in it.
struct CarriedPayload
{
    // Why the test cannot be carried, in Bulgarian, as the build words it.
    QStringList faults;
    // The check's warnings; a test with only warnings is carried.
    QStringList warnings;
    // The title the pupil sees over the test, on one line; empty with faults.
    QString title;
    // The resource tree the player registers at kShippedBankFolder (see
    // CarriedSection): bank.json as the editor writes it and each figure as
    // the pixels the check decoded (FigurePixels). Empty with faults.
    QByteArray tree;
};

// The one way a test becomes what a pupil's program carries, whether it is
// previewed, exported as a program or as a package, from the editor or from
// a folder: the test is checked as the build checks a folder that holds
// bank.json as the editor writes it and each figure the test holds the
// bytes of, in memory. A figure without bytes is missing there, as the
// build would find it. Needs a QGuiApplication on which installWindowFont()
// has been called, as the title is measured as the window shows it.
CarriedPayload carriedPayload(const BankFile &test);

// The test in `folder`, read once as the build reads a folder, its figures'
// files bounded as there, and carried by carriedPayload. When the reading
// itself finds faults, nothing is carried, and they come with the rest of
// the check's, as the build gives them; files of the folder that the test
// does not use are among the warnings.
CarriedPayload carriedPayloadOfFolder(const QString &folder);

} // namespace Velt
