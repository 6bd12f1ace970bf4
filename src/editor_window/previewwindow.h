// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QPlainTextEdit;
class QWidget;

namespace Velt {

class EditorModel;
class QuizWindow;

// The live preview: the pupil's own window on the test in memory, read on
// the exported program's path, with a button for a new shuffle. It follows
// the teacher's edits shortly after she stops typing. While the test has
// faults it shows them instead, as the pupil's program could not start.
class PreviewController : public QObject
{
    Q_OBJECT

public:
    explicit PreviewController(EditorModel &model, QObject *parent = nullptr);
    ~PreviewController() override;

    // Opens the preview with a new shuffle, or brings it to the front.
    void open();
    // A new session with a new shuffle, on the test as it stands.
    void reshuffle();
    void close();
    bool isOpen() const { return m_open; }

    // The pupil's window shown; nullptr while the test has faults or the
    // preview is closed.
    QuizWindow *quizWindow() const;
    // The window with the faults shown instead of the pupil's.
    QWidget *faultWindow() const { return m_faults; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // activate: whether the new window takes the focus, which it must not
    // while the teacher types in the editor.
    void rebuild(bool activate);
    QWidget *showQuiz();
    QWidget *showFaults(const QStringList &faults);

    EditorModel &m_model;
    bool m_open = false;
    QTimer m_followEdits;
    QPointer<QuizWindow> m_quiz;
    QPointer<QWidget> m_faults;
};

} // namespace Velt
