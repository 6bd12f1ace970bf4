// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor_model/editormodel.h"
#include "editor_model/fieldchecks.h"
#include "editor_window/checkedfields.h"
#include "pupil_export/pupilexport.h"
#include "pupil_export/pupilpackage.h"
#include "question_formats/questionimport.h"

#include <QMainWindow>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QShortcut;
class QTabWidget;

namespace Velt {

class Announcer;
class PreviewController;
class QuestionBank;
class QuestionListModel;
class QuestionPage;
class TestPage;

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
    int currentQuestion() const;
    void showQuestion(int q);
    PreviewController &preview() { return *m_preview; }

    // Opens a test folder; says why in a message box when it cannot, or what
    // of it was left out. A folder without a test (empty, or not there yet)
    // begins a new test that saving writes into it.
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

    // Says a text to a screen reader at once, wherever the focus is, and
    // shows it in the status line.
    void tell(const QString &text);
    // What was last told, for the tests.
    QString lastTold() const { return m_lastTold; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createMenus();
    QWidget *createQuestionList();
    void connectModel();
    void fitScreen();

    void documentChanged(const DocumentChange &change);
    void refreshChecks();
    void refreshEnabled();
    // Tells the faults that came or went since the teacher last paused.
    void tellChangedFaults();
    QStringList faultsInView() const;

    void newTest();
    void openWithDialog();
    void openRecent(const QString &folder);
    void fillRecentMenu();
    void duplicateQuestion();
    void copyQuestion();
    void pasteQuestions();
    bool save();
    bool saveAs();
    bool saveInto(const QString &folder);
    // The test on paper, printed after a preview or saved as a PDF, as the
    // exports are: only a test without faults.
    void printWithDialog();
    void savePdfWithDialog();
    std::unique_ptr<QuestionBank> paperBank() const;
    void exportWithDialog();
    void exportPackageWithDialog();
    // Questions of a Moodle XML, GIFT or Aiken file, as many as the teacher
    // chooses of them, after the question shown, as one step.
    void importWithDialog();
    void bringInChosen(const QuestionImport &read, const std::vector<BankQuestion> &chosen);
    // The test as it stands, unsaved edits and all, as a file for Moodle.
    void exportForMoodleWithDialog(QuestionFormat format);
    // The steps the exports share: refused while the test has faults, with
    // the faults after `refusal`'s lead, the teacher's choices (`choose`,
    // false when she cancels), the export, and what came of it.
    void runExport(const QString &caption, const std::function<bool()> &choose,
        const std::function<QStringList(QStringList &warnings)> &make, const std::function<QString()> &done,
        QString (*refusal)(const QStringList &blockers) = exportRefusal);
    // Asks whether to save unsaved changes before they are set aside; false
    // when the teacher cancels.
    bool maySetAside();

    EditorModel m_model;
    // Where the recently opened tests are kept between runs.
    QSettings m_settings;
    CheckedFields m_checkedFields;
    QStringList m_toldFaults;
    QTimer m_faultPause;
    QString m_lastTold;

    QAction *m_newAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_exportAction = nullptr;
    QAction *m_exportPackageAction = nullptr;
    QAction *m_importAction = nullptr;
    QAction *m_moodleAction = nullptr;
    QAction *m_giftAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_pdfAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QAction *m_duplicateAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QMenu *m_recentMenu = nullptr;
    // The exports' keys while the exports are greyed, which say why.
    QList<QShortcut *> m_refusedExportKeys;
    QAction *m_previewAction = nullptr;

    QuestionListModel *m_listModel = nullptr;
    QListView *m_questionList = nullptr;
    QPushButton *m_addQuestion = nullptr;
    QPushButton *m_removeQuestion = nullptr;
    QPushButton *m_questionUp = nullptr;
    QPushButton *m_questionDown = nullptr;

    QTabWidget *m_pages = nullptr;
    QuestionPage *m_questionPage = nullptr;
    TestPage *m_testPage = nullptr;
    QLabel *m_summary = nullptr;
    Announcer *m_announcer = nullptr;
    PreviewController *m_preview = nullptr;
};

} // namespace Velt
