// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_session/phrase.h"

namespace Velt {

QString completedPhrase(const QString &question, const QString &answer)
{
    const QChar blank = u' ';
    const qsizetype start = question.indexOf(u'_');
    if (start < 0)
        return question + blank + answer + blank;
    // end walks past the whole run: in «a ___ b», start is 2 and end is 5, and the tail « b» loses
    // its leading blank.
    qsizetype end = start;
    while (end < question.size() && question.at(end) == u'_')
        ++end;
    QString tail = question.mid(end);
    if (tail.startsWith(blank))
        tail.remove(0, 1);
    return question.left(start) + blank + answer + blank + tail;
}

} // namespace Velt
