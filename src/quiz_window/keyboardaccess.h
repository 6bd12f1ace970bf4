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
// - Enter presses the focused button or option;
// - A to E, and the Cyrillic А to Д, choose the option of that letter;
// - the arrow keys on an option choose the next or previous one shown;
// - in review, where nothing can be chosen, both only move the focus, for a
//   screen reader to read each option's mark;
// - Page Down and Page Up press Forward and Back of the mode shown;
// - F10 opens the menu bar, as Alt does.
// Each of them acts exactly as the click it stands for.
class KeyboardAccess : public QObject
{
    Q_OBJECT

public:
    struct Buttons
    {
        std::array<OptionButton *, BankLimits::kMaxAnswers> options {};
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
    static bool pressFirstShown(QAbstractButton *testButton, QAbstractButton *reviewButton);

    QWidget *m_window;
    Buttons m_buttons;
};

} // namespace Velt
