#pragma once

#include "review/reviewmarks.h"

#include <QRadioButton>

// An option button that can also show review's mark, ✓ or ✗, painted beside
// its caption, so that right and wrong do not rest on colour alone.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(const QString &caption, QWidget *parent = nullptr);

    ReviewMarks::Mark mark() const { return m_mark; }
    void setMark(ReviewMarks::Mark mark);
    // Where the mark is painted, in the button's own pixels.
    QRect markRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    ReviewMarks::Mark m_mark = ReviewMarks::Mark::None;
};
