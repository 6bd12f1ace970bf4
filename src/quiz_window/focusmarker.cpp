// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/focusmarker.h"

#include <QApplication>
#include <QFocusFrame>
#include <QMenuBar>

namespace Velt {

FocusMarker::FocusMarker(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_frame(new QFocusFrame(window))
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusMarker::follow(QWidget *focused)
{
    // The menu bar shows its own highlight while it is navigated by keys.
    const bool inWindow = focused && focused != m_window && focused->window() == m_window
        && !qobject_cast<QMenuBar *>(focused);
    m_frame->setWidget(inWindow ? focused : nullptr);
}

} // namespace Velt
