// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include <functional>

class QLineEdit;
class QMimeData;
class QPlainTextEdit;

namespace Velt {

// A text box of the editor `lines` lines high, in which Tab moves on as in
// every other field (a tab in a test's text is a fault anyway) and whose own
// undo is off: the model's stack is the one undo.
QPlainTextEdit *editorTextBox(QWidget *parent, int lines);
QLineEdit *editorLineEdit(QWidget *parent);

// A greyed control says why in its tool tip and to a screen reader; an
// enabled one says nothing of the kind.
void explainWhenGreyed(QWidget *control, const QString &why);

// Shows the model's text in a field, leaving the field, its caret and its
// selection alone when it shows that text already.
void showModelText(QLineEdit *field, const QString &text);
void showModelText(QPlainTextEdit *field, const QString &text);

// The figure as the pupil's window shows it, on which a picture file can be
// dropped from a file manager.
class FigureDropBox : public QLabel
{
public:
    explicit FigureDropBox(QWidget *parent = nullptr);

    // Called with the dropped file's path.
    void onFileDropped(std::function<void(const QString &)> take) { m_take = std::move(take); }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::function<void(const QString &)> m_take;
};

// The picture file a drop carries: one local file, or an empty text.
QString droppedPictureFile(const QMimeData *data);

} // namespace Velt
