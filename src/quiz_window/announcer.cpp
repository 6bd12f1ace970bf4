// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/announcer.h"

namespace Velt {

namespace {

// Long enough for a screen reader that lags behind the window's events to
// find the notice still there when it asks for its text.
constexpr int kShownMilliseconds = 3000;

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(1, 1);
    hide();
    m_withdraw.setSingleShot(true);
    m_withdraw.setInterval(kShownMilliseconds);
    connect(&m_withdraw, &QTimer::timeout, this, &QWidget::hide);
}

void Announcer::announce(const QString &text)
{
    // A screen reader presents a notification when it starts to show, so it
    // is hidden first, even for the same words again.
    hide();
    setAccessibleName(text);
    show();
    m_withdraw.start();
}

} // namespace Velt
