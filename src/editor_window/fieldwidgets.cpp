// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/fieldwidgets.h"

#include "bank/figurebox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Qt's text fields undo on their own keys, which would bypass the model's
// stack: the keys are left to the window's Undo and Redo.
class UndoKeysToWindow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void leaveUndoToWindow(QWidget *field)
{
    field->installEventFilter(new UndoKeysToWindow(field));
}

} // namespace

QPlainTextEdit *editorTextBox(QWidget *parent, int lines)
{
    auto *box = new QPlainTextEdit(parent);
    box->setTabChangesFocus(true);
    box->setUndoRedoEnabled(false);
    const int lineHeight = box->fontMetrics().lineSpacing();
    box->setFixedHeight(lineHeight * lines + 2 * box->frameWidth() + 8);
    leaveUndoToWindow(box);
    return box;
}

QLineEdit *editorLineEdit(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    leaveUndoToWindow(field);
    return field;
}

void showModelText(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

void showModelText(QPlainTextEdit *field, const QString &text)
{
    if (field->toPlainText() != text)
        field->setPlainText(text);
}

FigureDropBox::FigureDropBox(QWidget *parent)
    : QLabel(parent)
{
    setFixedSize(FigureBox::kWidth, FigureBox::kHeight);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setAcceptDrops(true);
}

void FigureDropBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (isEnabled() && !droppedPictureFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FigureDropBox::dropEvent(QDropEvent *event)
{
    const QString path = droppedPictureFile(event->mimeData());
    if (path.isEmpty() || !m_take)
        return;
    event->acceptProposedAction();
    m_take(path);
}

QString droppedPictureFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace Velt
