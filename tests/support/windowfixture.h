// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz_window/quizwindow.h"

#include <QAbstractButton>
#include <QString>

#include <memory>
#include <vector>

namespace Velt {

namespace Fixture {

// A quiz window on a session of a bank folder, shown on the offscreen
// screen, with its random values scripted.
std::unique_ptr<QuizWindow> openWindow(const std::vector<double> &draws, const QString &folder = QString());

// A control of the window, found by its design name as a pupil's tools
// (and a reader with the design) would find it.
template<typename Widget> Widget *control(const QuizWindow &window, const QString &designName)
{
    return window.findChild<Widget *>(designName);
}

// A pupil's left click on a button or option, near its left end where an
// option's indicator is.
void click(QAbstractButton *button);

} // namespace Fixture

} // namespace Velt
