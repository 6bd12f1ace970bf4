// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the editor for a reader who cannot run it: the whole
// screen with the editor as it opens there, the editor with a fault beside
// its field, the preview in review, and the pupil's window on a question of
// five answers. Run on a real display (xvfb-run) with the folder for the
// pictures; not a test.
#include "editor_window/editorwindow.h"
#include "editor_window/previewwindow.h"
#include "quiz_session/quizsession.h"
#include "quiz_window/controlnames.h"
#include "quiz_window/pupilprogram.h"
#include "quiz_window/quizwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cstdio>

using namespace Velt;
using namespace Qt::StringLiterals;

namespace {

bool save(QWidget *widget, const QString &path)
{
    QTest::qWait(300);
    const bool saved = widget->grab().save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "saved" : "could not save", path.toUtf8().constData());
    return saved;
}

QAbstractButton *control(QuizWindow &window, const char *designName, int index = -1)
{
    QString name = QString::fromLatin1(designName);
    if (index >= 0)
        name = name.arg(index);
    return window.findChild<QAbstractButton *>(name);
}

// Goes forward in the preview to the first position whose question has five
// answers; false when the run has none.
bool forwardToFiveAnswers(QuizWindow &quiz)
{
    const int positions = quiz.session().run().questionCount();
    for (int step = 0; step < positions; ++step) {
        if (quiz.session().screen().options.back().shown)
            return true;
        control(quiz, DesignName::forwardButton)->click();
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    applyProgramStyle();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: velt_editor_shots FOLDER\n");
        return 2;
    }
    const QDir out(arguments.at(1));

    EditorWindow editor;
    editor.openFolder(QStringLiteral(VELT_SHIPPED_FOLDER));
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return 1;
    editor.showQuestion(0);
    QTest::qWait(300);
    const QString screenName
        = u"editor-%1x%2.png"_s.arg(editor.screen()->size().width()).arg(editor.screen()->size().height());
    if (!editor.screen()->grabWindow(0).save(out.filePath(screenName)))
        return 1;
    std::fprintf(stderr, "saved %s\n", out.filePath(screenName).toUtf8().constData());
    // The teacher has emptied the second answer of the first question.
    editor.model().setAnswerText(0, 1, QString());
    if (!save(&editor, out.filePath(u"editor-fault.png"_s)))
        return 1;
    editor.model().undoStack()->undo();

    editor.preview().open();
    QuizWindow *quiz = editor.preview().quizWindow();
    if (!quiz) {
        std::fprintf(stderr, "the preview shows faults instead of the pupil's window\n");
        return 1;
    }
    if (!QTest::qWaitForWindowExposed(quiz))
        return 1;
    // The teacher answers every question in the pupil's window, then
    // presses Evaluate.
    const int questions = quiz->session().run().questionCount();
    for (int step = 0; step < questions; ++step) {
        control(*quiz, DesignName::optionButtons, step % 2)->click();
        control(*quiz, DesignName::forwardButton)->click();
    }
    control(*quiz, DesignName::evaluateButton)->click();
    if (quiz->session().mode() != QuizSession::Mode::Review) {
        std::fprintf(stderr, "the preview did not come to review\n");
        return 1;
    }
    if (!save(quiz, out.filePath(u"editor-preview-review.png"_s)))
        return 1;
    editor.preview().close();

    editor.openFolder(QStringLiteral(VELT_COPY_AND_FIVE_FOLDER));
    editor.preview().open();
    quiz = editor.preview().quizWindow();
    if (!quiz || !QTest::qWaitForWindowExposed(quiz) || !forwardToFiveAnswers(*quiz)) {
        std::fprintf(stderr, "the preview of the test with five answers shows no such question\n");
        return 1;
    }
    control(*quiz, DesignName::optionButtons, 3)->click();
    const bool saved = save(quiz, out.filePath(u"five-answers.png"_s));
    editor.preview().close();
    return saved ? 0 : 1;
}
