// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace Velt {

// Hands `take` each line of `text` in turn, without its line break ("\n",
// "\r\n" or "\r"), as a view: a file of millions of lines is not copied
// line by line. The breaks are found by Qt's own search, which reads a long
// line many characters at a time.
template<typename Take> void forEachLine(QStringView text, Take take)
{
    qsizetype start = 0;
    qsizetype newline = text.indexOf(u'\n');
    qsizetype carriageReturn = text.indexOf(u'\r');
    while (true) {
        if (newline >= 0 && newline < start)
            newline = text.indexOf(u'\n', start);
        if (carriageReturn >= 0 && carriageReturn < start)
            carriageReturn = text.indexOf(u'\r', start);
        qsizetype end = text.size();
        if (newline >= 0)
            end = newline;
        if (carriageReturn >= 0 && carriageReturn < end)
            end = carriageReturn;
        take(text.sliced(start, end - start));
        if (end == text.size())
            return;
        const bool pair = end == carriageReturn && end + 1 == newline;
        start = end + (pair ? 2 : 1);
    }
}

} // namespace Velt
