// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

namespace Velt {

// A screen reader speaks what the focus lands on, and little else: a change
// elsewhere in the window goes unheard. The announcer is an invisible
// notification that appears with its text, which a screen reader speaks at
// once, wherever the focus is. Nothing of it is drawn, and it goes again
// soon after, so that a screen reader's review of the window, which reads
// what is shown, never comes upon an old notice.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &text);

private:
    QTimer m_withdraw;
};

} // namespace Velt
