// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/banklimits.h"

#include <QObject>

#include <array>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace Velt {

class OptionButton;

// The keys that let a pupil take the whole test without a mouse, beyond Tab
// and Space, which the controls handle themselves:
// - Page Down and Page Up press Forward and Back of the mode shown;
// - A to E, and the Cyrillic А to Д, choose the option of that letter;
// - the arrow keys on the options or their frame choose the next or previous
//   option shown, round from the last to the first;
// - in review, where nothing can be chosen, both only move the focus, for a
//   screen reader to read each option's mark;
// - Enter presses the focused button or option;
// - F10 opens the menu bar, as Alt does.
// Each of them acts exactly as the click it stands for. A page turned or an
// answer chosen by a key leaves the focus on the options' frame, where the
// next key chooses, and where it stays from one position to the next: the
// session says the whole change, and a focus that moved would be said too.
class KeyboardAccess : public QObject
{
    Q_OBJECT

public:
    struct Buttons
    {
        std::array<OptionButton *, BankLimits::kMaxAnswers> options {};
        QWidget *optionFrame = nullptr;
        QAbstractButton *forward = nullptr;
        QAbstractButton *back = nullptr;
        QAbstractButton *reviewForward = nullptr;
        QAbstractButton *reviewBack = nullptr;
    };

    KeyboardAccess(QWidget *window, const Buttons &buttons);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QWidget *receiver, const QKeyEvent &key);
    bool chooseOption(int option);
    bool chooseNeighbour(QWidget *receiver, int step);
    void openMenuBar() const;
    bool turnPage(QAbstractButton *testButton, QAbstractButton *reviewButton);
    void focusOptionFrame();

    QWidget *m_window;
    Buttons m_buttons;
};

} // namespace Velt
