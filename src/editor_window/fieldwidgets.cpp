// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/fieldwidgets.h"

#include "bank/figure/figurebox.h"
#include "quiz_window/accessibility.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Whether `key` is the shortcut of one of the window's own commands, which
// a field may have a meaning of its own for.
bool isWindowCommand(const QWidget *field, const QKeyEvent *key)
{
    const QKeySequence pressed(key->keyCombination());
    const QList<QAction *> actions = field->window()->findChildren<QAction *>();
    return std::any_of(actions.cbegin(), actions.cend(), [&pressed](const QAction *action) {
        return action->shortcutContext() != Qt::WidgetShortcut && action->shortcuts().contains(pressed);
    });
}

// Qt's text fields take some of the window's keys for their own: Ctrl+Z
// undoes past the model's stack, and in the keyboard scheme of a Linux
// desktop Ctrl+E goes to the end of the line and Ctrl+D deletes. Those keys
// are left to the window's commands.
class WindowKeysToWindow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const auto *field = qobject_cast<const QWidget *>(watched);
            if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
                || (field && isWindowCommand(field, key)))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void leaveWindowKeysToWindow(QWidget *field)
{
    field->installEventFilter(new WindowKeysToWindow(field));
}

} // namespace

void explainWhenGreyed(QWidget *control, const QString &why)
{
    const QString said = control->isEnabled() ? QString() : why;
    control->setToolTip(said);
    setSpokenDescription(control, said);
}

QPlainTextEdit *editorTextBox(QWidget *parent, int lines)
{
    auto *box = new QPlainTextEdit(parent);
    box->setTabChangesFocus(true);
    box->setUndoRedoEnabled(false);
    const int lineHeight = box->fontMetrics().lineSpacing();
    box->setFixedHeight(lineHeight * lines + 2 * box->frameWidth() + 8);
    leaveWindowKeysToWindow(box);
    return box;
}

QLineEdit *editorLineEdit(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    leaveWindowKeysToWindow(field);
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
