// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Velt {

namespace {

void watchForFirstPaint()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintExit(application));
}

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)

} // namespace

bool FirstPaintExit::eventFilter(QObject *watched, QEvent *event)
{
    // Every widget of a frame is painted and the frame flushed before the
    // event loop takes the next posted call, so this runs once the whole
    // frame has been handed to the window system.
    if (!m_painted && event->type() == QEvent::Paint) {
        m_painted = true;
        QMetaObject::invokeMethod(this, &FirstPaintExit::report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintExit::report()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("painted %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace Velt
