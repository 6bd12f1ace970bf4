// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace Velt {

// Shows a lead and its messages in a box that fits the screen however many
// there are: the first few in the box's text, and all of them in its details,
// which scroll. The messages come capped (cappedMessages), so that the box
// is laid out at once.
void showMessageList(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &lead,
    const QStringList &messages);

} // namespace Velt
