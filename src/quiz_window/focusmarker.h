// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QFocusFrame;
class QWidget;

namespace Velt {

// Keeps a focus frame around whichever control of the window has the
// keyboard focus. The program style draws it only while the pupil moves the
// focus by keys, so a mouse user never sees it.
class FocusMarker : public QObject
{
    Q_OBJECT

public:
    explicit FocusMarker(QWidget *window);

private:
    void follow(QWidget *focused);

    QWidget *m_window;
    QFocusFrame *m_frame;
};

} // namespace Velt
