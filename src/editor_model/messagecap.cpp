// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/messagecap.h"

namespace Velt {

using namespace Qt::StringLiterals;

QStringList cappedMessages(const QStringList &messages, qsizetype shown)
{
    // A list no longer than `shown` comes back whole. With 250 messages and shown 200, the first
    // 200 stay and one more line reports the other 50.
    if (messages.size() <= shown)
        return messages;
    QStringList capped = messages.first(shown);
    capped << u"… и още %1."_s.arg(messages.size() - shown);
    return capped;
}

} // namespace Velt
