// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/announcer.h"

namespace Velt {

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(1, 1);
    hide();
}

void Announcer::announce(const QString &text)
{
    // A screen reader presents a notification when it starts to show, so it
    // is hidden first, even for the same words again.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace Velt
