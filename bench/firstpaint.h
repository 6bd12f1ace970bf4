// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace Velt {

// Ends the process as soon as its first frame is on the screen. It prints
// "painted <ns>", the reading of the monotonic clock at that moment, so that
// whoever started the process can tell how long the way to the first frame
// took. Nothing is torn down: what a program does on its way out is no part
// of its start.
//
// Built as a library of its own that the bench preloads into a program
// (LD_PRELOAD): the library puts one on the application object as that is
// made. The program measured is thus the one a user starts, which holds no
// way of its own to end early.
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
