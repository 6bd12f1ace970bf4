// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankcheck.h"
#include "editor_model/editorchecks.h"
#include "editor_model/editordocument.h"
#include "editor_model/editorfigure.h"

#include <QImage>
#include <QList>
#include <QMimeData>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>

namespace Velt {

// What an edit, its undo or its redo changed, for a view to show again.
struct DocumentChange
{
    enum class Part {
        // Everything: a test was opened or begun anew.
        Whole,
        // The settings lines: the title and the switches.
        Settings,
        Note,
        // The fields of one question.
        Question,
        // Questions came, went or moved.
        QuestionList,
    };

    Part part = Part::Whole;
    // For Question, the question changed. For QuestionList, the one to show
    // now: the one added or moved, the one that took a removed one's place
    // (-1 when none is left), or after an undo the one the edit had touched.
    int question = -1;

    friend bool operator==(const DocumentChange &, const DocumentChange &) = default;
};

// The teacher's editor without its window: the test being edited, every edit
// undoable on undoStack(), and the checks the build would make, found again
// after every edit and placed beside the fields they name. Every rule of
// editing is here, so that a window only shows the document and passes on
// what the teacher does.
//
// An edit returns false, and changes nothing, when an index is out of range
// or the edit would break a limit that the test keeps; the can… functions
// tell beforehand, for enabling a control. An edit that leaves the document
// as it is changes nothing and returns true. Consecutive edits of the same
// text (typing in one field) make one step of undo.
//
// The title's fit is measured in the window's font: the program calls
// installWindowFont() before it opens a test.
class EditorModel : public QObject
{
    Q_OBJECT

public:
    explicit EditorModel(QObject *parent = nullptr);
    ~EditorModel() override;

    // --- The test as it stands.
    const EditorDocument &document() const { return m_document; }
    int questionCount() const { return static_cast<int>(m_document.questions.size()); }
    const EditorQuestion &question(int q) const
    {
        return m_document.questions.at(static_cast<std::size_t>(q));
    }
    QString title() const;
    bool isOn(Switch which) const;
    // The note and a question's explanation as the text of one box, a line
    // of the file to a line of the box.
    QString noteText() const;
    QString explanationText(int q) const;
    // The figure of question q as the window shows it; a null image when it
    // has none or it cannot be decoded within the check's limits
    // (decodeFigure).
    QImage figurePicture(int q) const;
    // The test as the build and the preview read it.
    BankFile bankFile() const;

    // --- The folder.
    // Where the test was opened from or last saved to; empty for a new one.
    QString folder() const { return m_folder; }
    // Whether the test differs from what was last opened or saved.
    bool isModified() const;
    QUndoStack *undoStack() { return &m_undoStack; }

    struct Opened
    {
        bool opened = false;
        // Without a test, why it could not be opened; with one, what of
        // bank.json it could not take in (a field it does not know, a value
        // of the wrong kind), which saving leaves out. In Bulgarian, the
        // first MessageCap::kOpening of them and a line that counts the rest.
        QStringList problems;
    };
    // Opens a test folder: bank.json and the figures it names. A key that
    // matches no answer is kept, and shown as a fault, until one is chosen.
    // A test beyond OpeningLimits is not opened.
    Opened open(const QString &folder);
    // Begins a new test (newDocument), which saving writes into `folder`;
    // with none, the teacher is asked where on the first save.
    void startNew(const QString &folder = QString());
    // Writes the test into a folder (writeBankFolder), faults and all, as
    // work in progress: bank.json and the figures it holds, every other file
    // of the folder left alone. The folder becomes the test's. Returns what
    // went wrong, in Bulgarian, or an empty text.
    QString save(const QString &folder);

    // --- Edits.
    bool setTitle(const QString &title);
    bool setSwitch(Switch which, bool on);
    bool setNoteText(const QString &text);

    // A new question (newQuestion) at index `at`, 0 to questionCount().
    bool insertQuestion(int at);
    bool removeQuestion(int q);
    // Takes question `from` out and puts it back at index `to`.
    bool moveQuestion(int from, int to);
    // A copy of question q right after it. The copy's figure is saved to a
    // file of its own, under a name the test does not use, so that a drawing
    // program saving over one of the two files leaves the other question's
    // figure as it was. A figure whose file could not be read (a missing
    // one, say) has no bytes to copy, and the copy names the same file.
    bool duplicateQuestion(int q);
    // The questions, in the order given, as the clipboard or a drag carries
    // them (questionsMimeData); nothing when an index is out of range or
    // none is given.
    std::unique_ptr<QMimeData> copyQuestions(const QList<int> &questions) const;

    // What came of questions brought in from another program's file.
    struct QuestionsBrought
    {
        int added = 0;
        // The questions whose picture could not be made a figure, each
        // named by its text's start, with why.
        QStringList refused;
        // The title the test took from the file; empty when it kept its own.
        QString title;
    };
    // Brings in questions read from another program's file (a question's
    // figureBytes being the picture that file carried) at `at`, as one step
    // that Undo takes back, each picture made a figure as importFigure
    // makes one. A test without a title takes `suggestedTitle` in the same
    // step. Nothing, when the test has no room for all that can come.
    std::optional<QuestionsBrought> bringInQuestions(
        int at, const std::vector<BankQuestion> &questions, const QString &suggestedTitle = QString());
    // How many more questions the test takes: the positions a run has at
    // most, less those it fills, the guessing check's repeated question
    // among them; 0 when it is full, or fuller than a run may be.
    int roomForQuestions() const;
    // The questions that mime data carries (questionsFromMimeData) at index
    // `at`, 0 to questionCount(), as one step. Each figure gets a name that
    // this test does not use, and the fault its bytes have; one that came
    // without them is missing.
    bool pasteQuestions(int at, const QMimeData &mime);
    bool setQuestionText(int q, const QString &text);

    // An empty answer at index `at`, 0 to the number of answers.
    bool insertAnswer(int q, int at);
    // Removing the key's answer leaves the question without a key, which
    // stands as a fault beside the key until the teacher chooses one: no
    // other answer is right in its stead.
    bool removeAnswer(int q, int a);
    bool moveAnswer(int q, int from, int to);
    bool setAnswerText(int q, int a, const QString &text);
    // The key is always one of the answers; choosing another is the only way
    // to change it.
    bool setKey(int q, int a);
    // Whether answer a is question q's key, which removeAnswer would leave
    // the question without: for a window to say so.
    bool isKey(int q, int a) const;

    // Brings in a picture as the question's figure (importFigureFile), under
    // a file name that neither the test nor its folder uses. The result says
    // whether it was taken and how it was scaled, for the teacher.
    FigureImport importFigure(int q, const QString &path);
    bool removeFigure(int q);
    bool setFigureText(int q, const QString &text);
    bool setExplanationText(int q, const QString &text);

    // Whether the edits that the limits may refuse would be taken now.
    bool canInsertQuestion() const;
    bool canDuplicateQuestion(int q) const;
    // Whether the mime data carries questions that the test has room for.
    bool canPaste(const QMimeData &mime) const;
    bool canRemoveQuestion() const;
    bool canInsertAnswer(int q) const;
    bool canRemoveAnswer(int q) const;
    bool canSetSwitch(Switch which, bool on) const;

    // --- Checks, found again after every edit.
    const QList<BankFault> &faults() const { return m_faults; }
    const QList<BankFault> &warnings() const { return m_warnings; }
    // The messages that stand beside one field, in the order found.
    QStringList faultsAt(const BankPlace &place) const;
    QStringList warningsAt(const BankPlace &place) const;
    // Every fault of a question's fields, for a mark in a list of questions.
    QStringList faultsOfQuestion(int q) const;
    // A test with faults can be saved but not exported; the reasons are the
    // faults' messages.
    bool canExport() const { return m_faults.isEmpty(); }
    QStringList exportBlockers() const;

signals:
    void documentChanged(const Velt::DocumentChange &change);
    // The faults or the warnings differ from what they were.
    void checksChanged();
    void modifiedChanged(bool modified);
    void folderChanged(const QString &folder);

private:
    friend class DocumentEdit;

    // Changes a copy of the document; false when the edit cannot be made.
    using Edit = std::function<bool(EditorDocument &)>;

    struct EditStep
    {
        // What the undo stack calls the step.
        QString text;
        DocumentChange redone;
        DocumentChange undone;
        // The text field being typed in, whose edits make one step.
        std::optional<BankPlace> typedField;
    };

    bool edit(const EditStep &step, const Edit &change);
    // Inserts questions at `at` as one step, which gives the test
    // `newTitle` too when there is one.
    bool insertQuestions(int at, const std::vector<EditorQuestion> &questions, const QString &stepText,
        const DocumentChange &undone, const QString &newTitle = QString());
    bool canInsertQuestions(qsizetype count) const;
    std::optional<EditorDocument> edited(const Edit &change) const;
    bool editQuestion(int q, const EditStep &step, const std::function<bool(EditorQuestion &)> &change);
    // Takes `document` as the test, checks it again and tells the views.
    void setDocument(const EditorDocument &document, const DocumentChange &change);
    void replaceDocument(const EditorDocument &document, const QString &folder);
    QStringList figureNamesInUse() const;

    EditorDocument m_document;
    QString m_folder;
    QUndoStack m_undoStack;
    DocumentChecker m_checker;
    QList<BankFault> m_faults;
    QList<BankFault> m_warnings;
    // The figure last shown and its picture: the window shows the figure
    // again after every edit of its question, a letter typed included.
    mutable QByteArray m_shownFigureBytes;
    mutable QImage m_shownFigure;
};

} // namespace Velt
