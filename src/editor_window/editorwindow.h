// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/banklimits.h"
#include "editor_model/editormodel.h"
#include "editor_window/fieldchecks.h"
#include "pupil_export/pupilexport.h"
#include "pupil_export/pupilpackage.h"

#include <QMainWindow>

#include <array>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace Velt {

class PreviewController;

// The teacher's editor: shows the model's test and its checks, each beside
// its field, and passes every edit to the model. It holds no rule of the
// test; the model decides what an edit does and whether it may be made.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditorWindow(QWidget *parent = nullptr);
    ~EditorWindow() override;

    EditorModel &model() { return m_model; }
    // The question shown, -1 when the test has none.
    int currentQuestion() const { return m_current; }
    void showQuestion(int q);
    PreviewController &preview() { return *m_preview; }

    // Opens a test folder; says why in a message box when it cannot, or what
    // of it was left out.
    bool openFolder(const QString &folder);
    // Brings in a picture as the figure of the question shown, and tells
    // the teacher beside the figure what became of it: its size, whether it
    // was made smaller, or why it was not taken.
    FigureImport importFigureFile(const QString &path);
    // Makes a pupil's program of the test in memory at outPath with the
    // player installed with the editor.
    PupilExport exportProgram(const QString &outPath);
    // The same as the Debian package velt-NAME in outDir.
    PackageExport exportPackage(const QString &outDir, const QString &name);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct AnswerRow
    {
        QLabel *label = nullptr;
        QLineEdit *text = nullptr;
        QRadioButton *key = nullptr;
        QLabel *checks = nullptr;
    };
    // A field and the label of its checks beside it.
    struct CheckedField
    {
        FieldSpot spot;
        QWidget *field = nullptr;
        QLabel *checks = nullptr;
    };

    void createActions();
    void createMenus();
    QWidget *createQuestionList();
    QWidget *createQuestionPage();
    QWidget *createTestPage();
    QLabel *checksLabel(const QString &fieldName);
    void watch(const FieldSpot &spot, QWidget *field, QLabel *checks);
    void connectModel();

    void documentChanged(const DocumentChange &change);
    void refreshList();
    void refreshQuestion();
    void refreshTest();
    void refreshChecks();
    void refreshEnabled();
    void setCurrentAnswer(int a);

    void newTest();
    void openWithDialog();
    bool save();
    bool saveAs();
    void exportWithDialog();
    void exportPackageWithDialog();
    void importFigure();
    // Asks whether to save unsaved changes before they are set aside; false
    // when the teacher cancels.
    bool maySetAside();

    EditorModel m_model;
    int m_current = -1;
    int m_currentAnswer = 0;
    // Set while the window shows the model, so that showing a text is not
    // taken for the teacher's typing.
    bool m_showing = false;
    std::vector<CheckedField> m_checkedFields;

    QAction *m_newAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_exportAction = nullptr;
    QAction *m_exportPackageAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QAction *m_previewAction = nullptr;

    QListWidget *m_questionList = nullptr;
    QLabel *m_bankChecks = nullptr;
    QPushButton *m_addQuestion = nullptr;
    QPushButton *m_removeQuestion = nullptr;
    QPushButton *m_questionUp = nullptr;
    QPushButton *m_questionDown = nullptr;

    QTabWidget *m_pages = nullptr;
    QWidget *m_questionPage = nullptr;
    QWidget *m_testPage = nullptr;
    QPlainTextEdit *m_questionText = nullptr;
    std::array<AnswerRow, BankLimits::kMaxAnswers> m_answers {};
    QButtonGroup *m_keyGroup = nullptr;
    QPushButton *m_addAnswer = nullptr;
    QPushButton *m_removeAnswer = nullptr;
    QPushButton *m_answerUp = nullptr;
    QPushButton *m_answerDown = nullptr;
    QLabel *m_figureView = nullptr;
    QLabel *m_figureReport = nullptr;
    QPushButton *m_importFigure = nullptr;
    QPushButton *m_removeFigure = nullptr;
    QPlainTextEdit *m_figureText = nullptr;
    QPlainTextEdit *m_explanation = nullptr;

    QLineEdit *m_title = nullptr;
    std::array<QCheckBox *, 4> m_switches {};
    QPlainTextEdit *m_note = nullptr;

    QLabel *m_summary = nullptr;
    PreviewController *m_preview = nullptr;
};

} // namespace Velt
