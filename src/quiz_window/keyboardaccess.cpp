// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/keyboardaccess.h"

#include "bank/banklimits.h"
#include "quiz_window/optionbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>

namespace Velt {

namespace {

// Qt gives a Cyrillic letter key as the code of its capital; А, Б, В, Г and Д
// follow one another there as A to E do.
constexpr int kCyrillicA = 0x0410;

// A key may focus or press only a button the pupil can see and reach; an
// option in review is reached but answers nothing.
bool isReachable(const QAbstractButton *button)
{
    return button && button->isVisible() && button->isEnabled();
}

int optionOfLetter(int key)
{
    if (key >= Qt::Key_A && key < Qt::Key_A + BankLimits::kMaxAnswers)
        return key - Qt::Key_A;
    if (key >= kCyrillicA && key < kCyrillicA + BankLimits::kMaxAnswers)
        return key - kCyrillicA;
    return -1;
}

} // namespace

KeyboardAccess::KeyboardAccess(QWidget *window, const Buttons &buttons)
    : QObject(window)
    , m_window(window)
    , m_buttons(buttons)
{
    // The keys belong to the window whichever control has the focus, a text
    // box included, which would otherwise scroll on Page Down.
    qApp->installEventFilter(this);
}

bool KeyboardAccess::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *receiver = qobject_cast<QWidget *>(watched);
    // While the menu bar is navigated by keys, the keys are its own.
    if (!receiver || receiver->window() != m_window || qobject_cast<QMenuBar *>(receiver))
        return false;
    return handleKey(receiver, static_cast<const QKeyEvent &>(*event));
}

bool KeyboardAccess::handleKey(QWidget *receiver, const QKeyEvent &key)
{
    if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *button = qobject_cast<QAbstractButton *>(receiver)) {
            button->click();
            return true;
        }
        return false;
    case Qt::Key_F10:
        openMenuBar();
        return true;
    case Qt::Key_PageDown:
        return pressFirstShown(m_buttons.forward, m_buttons.reviewForward);
    case Qt::Key_PageUp:
        return pressFirstShown(m_buttons.back, m_buttons.reviewBack);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return chooseNeighbour(receiver, +1);
    case Qt::Key_Left:
    case Qt::Key_Up:
        return chooseNeighbour(receiver, -1);
    default: {
        const int option = optionOfLetter(key.key());
        return option >= 0 && chooseOption(option);
    }
    }
}

bool KeyboardAccess::chooseOption(int option)
{
    OptionButton *button = m_buttons.options.at(static_cast<std::size_t>(option));
    if (!isReachable(button))
        return false;
    button->setFocus(Qt::ShortcutFocusReason);
    if (button->isAnswerable())
        button->click();
    return true;
}

bool KeyboardAccess::chooseNeighbour(QWidget *receiver, int step)
{
    const auto &options = m_buttons.options;
    const auto focused = std::find(options.begin(), options.end(), receiver);
    if (focused == options.end())
        return false;
    for (auto index = (focused - options.begin()) + step; index >= 0 && index < BankLimits::kMaxAnswers;
         index += step) {
        if (isReachable(options.at(static_cast<std::size_t>(index))))
            return chooseOption(static_cast<int>(index));
    }
    // At either end of the group the focus stays where it is.
    return true;
}

void KeyboardAccess::openMenuBar() const
{
    // F10 does what a lone Alt does, as on most desktops: the menu bar takes
    // the keys with its first item highlighted. Qt's menu bar tells a lone
    // Alt by these three events, given where the focus is as a keyboard
    // gives them.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
    QKeyEvent shortcutOverride(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(focus, &shortcutOverride);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &release);
}

bool KeyboardAccess::pressFirstShown(QAbstractButton *testButton, QAbstractButton *reviewButton)
{
    for (QAbstractButton *button : { testButton, reviewButton }) {
        if (isReachable(button)) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace Velt
