// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Velt {

struct ActionTime
{
    QString name;
    double nanoseconds = 0;
};

// The median time of each action of the action bench, in the bench's order.
// Empty, with the reason in error, when the bench fails.
QList<ActionTime> timeActions(
    const QString &actionBench, const QStringList &benchmarkOptions, QString &error);

} // namespace Velt
