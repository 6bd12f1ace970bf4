// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace Velt {

// Ends the process as soon as its first frame is on the screen. It prints
// "painted <ns>", the reading of the monotonic clock at that moment, so that
// whoever started the process can tell how long the way to the first frame
// took. Nothing is torn down: what a program does on its way out is no part
// of its start.
class FirstPaintExit : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[noreturn]] static void report();

    bool m_painted = false;
};

} // namespace Velt
