// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace Velt {

// A screen reader speaks what the focus lands on, and little else: a change
// elsewhere in the window goes unheard. The announcer is an invisible
// notification that appears with its text, which a screen reader speaks at
// once, wherever the focus is. Nothing of it is drawn.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &text);
};

} // namespace Velt
