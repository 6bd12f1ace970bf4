// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowfixture.h"

#include "support/sessionfixture.h"

#include <QTest>

namespace Velt {

namespace Fixture {

std::unique_ptr<QuizWindow> openWindow(const std::vector<double> &draws, const QString &folder)
{
    // An empty folder stands for the shipped bank, which is what the default argument passes.
    auto session = startSession(draws, folder.isEmpty() ? QString::fromLatin1(kShippedBankFolder) : folder);
    if (!session)
        return nullptr;
    auto window = std::make_unique<QuizWindow>(std::move(session));
    window->show();
    // Clicks need the window exposed on the offscreen screen; if it never is, the window is
    // destroyed and null returned.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

void click(QAbstractButton *button)
{
    // The click lands at most 8 px from the left, where an option's indicator is; a button 10 px
    // wide is clicked at x 5.
    QTest::mouseClick(
        button, Qt::LeftButton, {}, QPoint(std::min(8, button->width() / 2), button->height() / 2));
}

} // namespace Fixture

} // namespace Velt
