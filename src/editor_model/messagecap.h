// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Velt {

// A teacher reads a list of messages from its start; a hostile bank.json
// gives hundreds of thousands of them, which no box lays out in time.
namespace MessageCap {
// What opening a test tells of bank.json: more than any teacher's file has.
inline constexpr qsizetype kOpening = 200;
} // namespace MessageCap

// The first `shown` messages, and for the rest one line «… и още N.».
QStringList cappedMessages(const QStringList &messages, qsizetype shown);

} // namespace Velt
