// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/reviewmarks.h"

#include <QRadioButton>

namespace Velt {

// An option button that can also show review's mark, ✓ or ✗, painted beside
// its caption, so that right and wrong do not rest on colour alone.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(const QString &caption, QWidget *parent = nullptr);

    // An option that no longer takes an answer, in review, still takes the
    // focus, so that a screen reader reaches it and reads its mark; a click
    // or a key on it changes nothing.
    bool isAnswerable() const { return m_answerable; }
    void setAnswerable(bool answerable);

    ReviewMarks::Mark mark() const { return m_mark; }
    void setMark(ReviewMarks::Mark mark);
    // Where the mark is painted, in the button's own pixels.
    QRect markRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ReviewMarks::Mark m_mark = ReviewMarks::Mark::None;
    bool m_answerable = true;
};

} // namespace Velt
