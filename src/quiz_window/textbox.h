// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace Velt {

// A read-only, multi-line text box with a vertical scroll bar. It keeps the
// text exactly as it was set, line ends included, which the editor's own
// plain text does not.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showText();

    QString m_text;
    bool m_shownTextIsStale = false;
};

} // namespace Velt
