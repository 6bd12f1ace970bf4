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
        return turnPage(m_buttons.forward, m_buttons.reviewForward);
    case Qt::Key_PageUp:
        return turnPage(m_buttons.back, m_buttons.reviewBack);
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
    if (button->isAnswerable()) {
        focusOptionFrame();
        button->click();
    } else {
        button->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

bool KeyboardAccess::chooseNeighbour(QWidget *receiver, int step)
{
    const auto &options = m_buttons.options;
    const auto focused = std::find(options.begin(), options.end(), receiver);
    if (focused == options.end() && receiver != m_buttons.optionFrame)
        return false;
    // The step counts from the focused option; on the frame, from the chosen
    // one, or from before the first or after the last when none is chosen.
    const auto chosen = std::find_if(options.begin(), options.end(),
        [](const OptionButton *option) { return isReachable(option) && option->isChecked(); });
    const auto indexOf = [&options](auto option) { return static_cast<int>(option - options.begin()); };
    const int from = focused != options.end() ? indexOf(focused)
        : chosen != options.end()             ? indexOf(chosen)
        : step > 0                            ? -1
                                              : BankLimits::kMaxAnswers;
    for (int distance = 1; distance <= BankLimits::kMaxAnswers; ++distance) {
        const int index = (from + step * distance + 2 * BankLimits::kMaxAnswers) % BankLimits::kMaxAnswers;
        if (isReachable(options.at(static_cast<std::size_t>(index))))
            return chooseOption(index);
    }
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

bool KeyboardAccess::turnPage(QAbstractButton *testButton, QAbstractButton *reviewButton)
{
    for (QAbstractButton *button : { testButton, reviewButton }) {
        if (isReachable(button)) {
            focusOptionFrame();
            button->click();
            return true;
        }
    }
    return false;
}

void KeyboardAccess::focusOptionFrame()
{
    // Before the click: a screen reader cuts short what it is saying when
    // the focus moves, and the click's announcement must come after.
    QWidget *frame = m_buttons.optionFrame;
    if (frame && frame->isVisible() && !frame->hasFocus())
        frame->setFocus(Qt::OtherFocusReason);
}

} // namespace Velt
