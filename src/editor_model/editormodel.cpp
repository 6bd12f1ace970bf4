// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/editormodel.h"

#include "bank/banklimits.h"
#include "bank/banksettings.h"
#include "bank/bankwriter.h"
#include "bank/figure/bankfigure.h"
#include "bank/messagequote.h"
#include "editor_model/editorchecks.h"
#include "editor_model/importchoice.h"
#include "editor_model/messagecap.h"
#include "editor_model/openinglimits.h"
#include "editor_model/questionclipboard.h"

#include <QDir>
#include <QSet>
#include <QUndoCommand>

#include <algorithm>
#include <utility>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// How far a count stands outside its limits; 0 within them.
int beyond(qsizetype count, int least, int most)
{
    // With limits 2 and 6, a count of 1 is 1 beyond, 8 is 2 beyond and 4 is 0.
    if (count < least)
        return static_cast<int>(least - count);
    return count > most ? static_cast<int>(count - most) : 0;
}

// An edit may not take a count outside its limits, nor further outside. A
// test being written is outside them until it has enough questions, and a
// test written by hand may be too: every edit that leaves the count where it
// is must still be taken there, the first question's text among them. A
// count below the least may not leap past the most: questions brought in at
// once would otherwise overfill a test that had few.
bool keepsLimits(qsizetype before, qsizetype after, int least, int most)
{
    // With limits 5 and 10: 2 to 3 is taken, as the distance shrinks from 3 to 2; 2 to 12 is
    // refused because it crosses from below to above; 12 to 11 is taken and 12 to 13 is refused.
    const int distance = beyond(after, least, most);
    if (distance == 0)
        return true;
    return (after > most) == (before > most) && distance <= beyond(before, least, most);
}

int positions(const EditorDocument &document)
{
    const int questions = static_cast<int>(document.questions.size());
    // The guessing check takes one position of the run beyond the questions, so a test of 9
    // questions with it on counts 10.
    return readSettings(document.settings).guessingCheck ? questions + 1 : questions;
}

bool keepsRunLimits(const EditorDocument &before, const EditorDocument &after)
{
    // Positions are compared rather than questions, so switching the guessing check on can itself
    // be refused when it would push the count outside the run's limits.
    return keepsLimits(
        positions(before), positions(after), BankLimits::kMinRunQuestions, BankLimits::kMaxRunQuestions);
}

bool keepsAnswerLimits(qsizetype before, qsizetype after)
{
    return keepsLimits(before, after, BankLimits::kMinAnswers, BankLimits::kMaxAnswers);
}

bool isIndex(qsizetype index, qsizetype count)
{
    return index >= 0 && index < count;
}

// Where an index stands after the item at `from` was taken out and put back
// at `to`.
int movedIndex(int index, int from, int to)
{
    // From 1 to 3, index 1 becomes 3, 2 becomes 1, 3 becomes 2, and 0 stays where it is. This is
    // the same take-out-and-put-back that QList::move and moveQuestion perform.
    if (index == from)
        return to;
    if (from < index && index <= to)
        return index - 1;
    if (to <= index && index < from)
        return index + 1;
    return index;
}

// The question to show once the insertion of questions at `at` into
// `count` is undone: the one now there, or the last; -1 when none is left.
DocumentChange shownBeforeInsertion(int count, int at)
{
    // `count` is the count before the insertion: count 3 with `at` 5 shows 2, and count 0 shows
    // -1.
    return { DocumentChange::Part::QuestionList, count == 0 ? -1 : std::min(at, count - 1) };
}

// A figure copied into the test gets a name that `taken` does not hold and
// that it holds from then on.
void giveFreeName(EditorFigure &figure, QStringList &taken)
{
    // The figure's current name serves as the source path for the new one, and appending it to
    // `taken` keeps a second figure of the same batch from getting the same name.
    figure.fileName = freeFigureName(figure.fileName, taken);
    taken << figure.fileName;
}

// A question as an undo step names it: "Текст на въпрос №3".
QString number(int q)
{
    // q counts from 0, and the shown number counts from 1.
    return u"въпрос №%1"_s.arg(q + 1);
}

QString switchStep(Switch which, bool on)
{
    QString verb = on ? u"Включване"_s : u"Изключване"_s;
    switch (which) {
    case Switch::PhraseMode:
        return verb + u" на режима на фраза"_s;
    case Switch::GuessingCheck:
        return verb + u" на проверката за налучкване"_s;
    case Switch::Explanations:
        return verb + u" на решенията в прегледа"_s;
    case Switch::ReviewButtons:
        return verb + u" на бутоните „Напред“ и „Назад“ в прегледа"_s;
    }
    // Reached only by a value outside the enum; the bare verb then names the step.
    return verb;
}

QStringList messagesAt(const QList<BankFault> &faults, const std::function<bool(const BankPlace &)> &here)
{
    // Messages keep the order the checker reported the faults in.
    QStringList messages;
    for (const BankFault &fault : faults) {
        if (here(fault.place))
            messages << fault.message;
    }
    return messages;
}

// The one id that QUndoStack merges by; DocumentEdit tells fields apart.
constexpr int kTypingId = 1;

} // namespace

// Every edit is this one command: the document before and after, which are
// cheap to keep, as Qt shares the texts and the figures' bytes between them.
class DocumentEdit : public QUndoCommand
{
public:
    // step.text becomes the command's text, which the undo stack shows.
    DocumentEdit(EditorModel *model, EditorDocument before, EditorDocument after, EditorModel::EditStep step)
        : QUndoCommand(step.text)
        , m_model(model)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_step(std::move(step))
    {
    }

    // Each direction installs a whole document and passes the DocumentChange saying what to show.
    // QUndoStack::push calls redo, so pushing a command is what applies the edit.
    void undo() override { m_model->setDocument(m_before, m_step.undone); }
    void redo() override { m_model->setDocument(m_after, m_step.redone); }
    // Only typed steps share an id; -1 is never merged by QUndoStack, so every other edit stays
    // its own step.
    int id() const override { return m_step.typedField ? kTypingId : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const DocumentEdit *>(other);
        // All typing shares one id, so the field decides: typing into another field, or into
        // another question's text, starts a new step.
        if (next->m_step.typedField != m_step.typedField)
            return false;
        // The merged step keeps its own m_before and takes the later document, so one undo reverts
        // the whole run of typing.
        m_after = next->m_after;
        // Typing back what was there leaves nothing to undo.
        setObsolete(m_after == m_before);
        return true;
    }

private:
    EditorModel *m_model;
    EditorDocument m_before;
    EditorDocument m_after;
    EditorModel::EditStep m_step;
};

EditorModel::EditorModel(QObject *parent)
    : QObject(parent)
{
    // Modified is the opposite of the stack's clean state, relayed as it changes.
    connect(
        &m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    // The first document goes in directly, so the stack starts empty and clean.
    setDocument(newDocument(), {});
}

EditorModel::~EditorModel()
{
    // The stack says it is clean as it is destroyed, when the model it
    // would tell is half gone and its listeners may be gone with it.
    disconnect(&m_undoStack, nullptr, this, nullptr);
}

QString EditorModel::title() const
{
    // value() gives an empty title when the settings lack the row.
    return m_document.settings.value(SettingsRow::kTitle);
}

bool EditorModel::isOn(Switch which) const
{
    return Velt::isOn(m_document.settings, which);
}

QString EditorModel::noteText() const
{
    return linesText(m_document.note);
}

QString EditorModel::explanationText(int q) const
{
    return linesText(question(q).explanation);
}

QImage EditorModel::figurePicture(int q) const
{
    const QByteArray &bytes = question(q).figure.bytes;
    // The last bytes and their picture are kept in members, so asking again for the same figure
    // skips decoding. The bytes are compared by content.
    if (bytes != m_shownFigureBytes) {
        m_shownFigureBytes = bytes;
        m_shownFigure = decodeFigure(bytes);
    }
    return m_shownFigure;
}

BankFile EditorModel::bankFile() const
{
    return bankFromDocument(m_document);
}

bool EditorModel::isModified() const
{
    return !m_undoStack.isClean();
}

EditorModel::Opened EditorModel::open(const QString &folder)
{
    // The figures are read here, each kept with its own fault.
    const BankFileRead read = readBankFolder(folder, FigureReading::AsCompiledIn);
    // A bank that could not be parsed, or one beyond what opening allows, leaves the current
    // document and folder as they were.
    if (!read.parsed)
        return { false, cappedMessages(read.faults, MessageCap::kOpening) };
    const QStringList beyond = openingFaults(read.file);
    if (!beyond.isEmpty())
        return { false, cappedMessages(beyond, MessageCap::kOpening) };
    // Each named figure is read after conversion, with its own fault; a question without a figure
    // keeps an empty one.
    EditorDocument document = documentFromBank(read.file);
    for (EditorQuestion &question : document.questions) {
        if (!question.figure.fileName.isEmpty())
            question.figure = readEditorFigure(folder, question.figure.fileName);
    }
    // replaceDocument runs the checks, so m_faults is filled before the read's faults are compared
    // with it below.
    replaceDocument(document, folder);
    // A figure's name the reader refused stands among the faults already.
    const QStringList faultsShown = faultMessages(m_faults);
    // Messages are matched by their exact text.
    const QSet<QString> shown(faultsShown.cbegin(), faultsShown.cend());
    QStringList problems;
    for (const QString &fault : read.faults) {
        if (!shown.contains(fault))
            problems << fault;
    }
    return { true, cappedMessages(problems, MessageCap::kOpening) };
}

void EditorModel::startNew(const QString &folder)
{
    replaceDocument(newDocument(), folder);
}

QString EditorModel::save(const QString &folder)
{
    // A failed write leaves the folder and the modified state as they were.
    QString fault = writeBankFolder(bankFile(), folder);
    if (!fault.isEmpty())
        return fault;
    if (folder != m_folder) {
        m_folder = folder;
        emit folderChanged(m_folder);
    }
    // Setting clean emits cleanChanged, which reaches listeners as modifiedChanged(false).
    m_undoStack.setClean();
    return QString();
}

bool EditorModel::setTitle(const QString &title)
{
    const DocumentChange settings { DocumentChange::Part::Settings };
    // The place as the step's last member makes it a typed step, so successive title edits merge
    // into one undo step.
    return edit({ u"Заглавие"_s, settings, settings,
                    BankPlace { BankPlace::Field::Settings, -1, SettingsRow::kTitle } },
        [&title](EditorDocument &document) {
            document.settings = withTitle(document.settings, title);
            return true;
        });
}

bool EditorModel::setSwitch(Switch which, bool on)
{
    const DocumentChange settings { DocumentChange::Part::Settings };
    return edit(
        { switchStep(which, on), settings, settings, std::nullopt }, [which, on](EditorDocument &document) {
            document.settings = withSwitch(document.settings, which, on);
            return true;
        });
}

bool EditorModel::setNoteText(const QString &text)
{
    // The note as read may not come back from textLines unchanged: a note of one empty line reads
    // as "", and textLines("") is no line. Without this return, an unchanged text would push an
    // edit.
    if (text == noteText())
        return true;
    const DocumentChange note { DocumentChange::Part::Note };
    return edit({ u"Бележка"_s, note, note, BankPlace { BankPlace::Field::Note } },
        [&text](EditorDocument &document) {
            document.note = textLines(text);
            return true;
        });
}

bool EditorModel::insertQuestion(int at)
{
    // Undoing shows the question that then stands at `at`, or the last.
    return insertQuestions(
        at, { newQuestion() }, u"Нов %1"_s.arg(number(at)), shownBeforeInsertion(questionCount(), at));
}

bool EditorModel::removeQuestion(int q)
{
    const int left = questionCount() - 1;
    // With 5 questions, removing q 4 leaves 4 and shows 3; removing the only question shows -1.
    // Undoing shows q again.
    const int shownAfterRedo = left == 0 ? -1 : std::min(q, left - 1);
    return edit(
        { u"Премахване на %1"_s.arg(number(q)), { DocumentChange::Part::QuestionList, shownAfterRedo },
            { DocumentChange::Part::QuestionList, q }, std::nullopt },
        [q](EditorDocument &document) {
            if (!isIndex(q, static_cast<qsizetype>(document.questions.size())))
                return false;
            document.questions.erase(document.questions.begin() + q);
            return true;
        });
}

bool EditorModel::moveQuestion(int from, int to)
{
    // Redo shows the question at its destination, and undo shows it at its first place.
    return edit({ u"Преместване на %1 на място %2"_s.arg(number(from)).arg(to + 1),
                    { DocumentChange::Part::QuestionList, to }, { DocumentChange::Part::QuestionList, from },
                    std::nullopt },
        [from, to](EditorDocument &document) {
            auto &questions = document.questions;
            const auto count = static_cast<qsizetype>(questions.size());
            if (!isIndex(from, count) || !isIndex(to, count))
                return false;
            // It is taken out first and inserted at `to` in the shortened list, which is the
            // meaning movedIndex follows.
            EditorQuestion moved = std::move(questions.at(static_cast<std::size_t>(from)));
            questions.erase(questions.begin() + from);
            questions.insert(questions.begin() + to, std::move(moved));
            return true;
        });
}

bool EditorModel::duplicateQuestion(int q)
{
    if (!isIndex(q, questionCount()))
        return false;
    EditorQuestion copy = question(q);
    // A copy whose figure has bytes gets a new name so the two questions do not share one file;
    // one without bytes keeps its name.
    if (!copy.figure.bytes.isEmpty()) {
        QStringList taken = figureNamesInUse();
        giveFreeName(copy.figure, taken);
    }
    return insertQuestions(
        q + 1, { copy }, u"Копие на %1"_s.arg(number(q)), { DocumentChange::Part::QuestionList, q });
}

std::unique_ptr<QMimeData> EditorModel::copyQuestions(const QList<int> &questions) const
{
    std::vector<EditorQuestion> copied;
    for (const int q : questions) {
        // Any index out of range gives nullptr for the whole copy, as does an empty list.
        if (!isIndex(q, questionCount()))
            return nullptr;
        copied.push_back(question(q));
    }
    return copied.empty() ? nullptr : questionsMimeData(copied);
}

bool EditorModel::pasteQuestions(int at, const QMimeData &mime)
{
    // `at` may equal the count, which appends the questions at the end.
    if (at < 0 || at > questionCount())
        return false;
    std::optional<std::vector<EditorQuestion>> pasted = questionsFromMimeData(mime);
    // The figures are decoded for their faults only once the test has room.
    if (!pasted || !canInsertQuestions(static_cast<qsizetype>(pasted->size())))
        return false;
    QStringList taken = figureNamesInUse();
    for (EditorQuestion &question : *pasted) {
        EditorFigure &figure = question.figure;
        if (figure.fileName.isEmpty())
            continue;
        giveFreeName(figure, taken);
        // A figure without bytes gets a fixed fault message; otherwise its fault is found from its
        // bytes, once, as the figure comes in.
        figure.fault = figure.bytes.isEmpty() ? u"липсва"_s : figureDataFault(figure.bytes);
    }
    // Pasting 3 questions at 4 gives last 6, and the step is named after numbers 5 to 7.
    const int last = at + static_cast<int>(pasted->size()) - 1;
    const QString step = at == last ? u"Поставяне на %1"_s.arg(number(at))
                                    : u"Поставяне на въпроси №%1–%2"_s.arg(at + 1).arg(last + 1);
    return insertQuestions(at, *pasted, step, shownBeforeInsertion(questionCount(), at));
}

std::optional<EditorModel::QuestionsBrought> EditorModel::bringInQuestions(
    int at, const std::vector<BankQuestion> &questions, const QString &suggestedTitle)
{
    // Returns nullopt for a bad `at`, or when the insertion is refused; a batch in which every
    // figure was refused returns added 0 and makes no edit.
    if (at < 0 || at > questionCount())
        return std::nullopt;
    QuestionsBrought brought;
    std::vector<EditorQuestion> taken;
    QStringList names = figureNamesInUse();
    for (const BankQuestion &read : questions) {
        EditorQuestion question = editorQuestion(read);
        if (!read.figureFile.isEmpty()) {
            // Each figure goes through the same import as a file brought in: it is turned upright,
            // fitted to the box and made a JPEG, or refused.
            const FigureImport figure = importFigureBytes(read.figureBytes, quotedName(read.figureFile));
            if (!figure.taken()) {
                // A refused figure leaves its whole question out, and the question is listed by
                // the start of its text.
                brought.refused << u"„%1“: %2"_s.arg(questionTextStart(read.text), figure.fault);
                continue;
            }
            question.figure = { freeFigureName(read.figureFile, names), figure.bytes, QString() };
            names << question.figure.fileName;
        }
        taken.push_back(std::move(question));
    }
    brought.added = static_cast<int>(taken.size());
    if (taken.empty())
        return brought;
    const int last = at + brought.added - 1;
    const QString step = at == last ? u"Внасяне на %1"_s.arg(number(at))
                                    : u"Внасяне на въпроси №%1–%2"_s.arg(at + 1).arg(last + 1);
    // A title of blanks is none to the teacher, and the file's is taken as
    // the file names it, which the title's check then judges as any other.
    if (title().trimmed().isEmpty())
        brought.title = suggestedTitle.trimmed();
    // Questions and title go in as one undo step. A refusal here, for the run's limits, brings in
    // none of the questions.
    if (!insertQuestions(at, taken, step, shownBeforeInsertion(questionCount(), at), brought.title))
        return std::nullopt;
    return brought;
}

int EditorModel::roomForQuestions() const
{
    // With the guessing check on and 3 questions, the positions are 4, so the room is the run's
    // most less 4. A test already over its most has 0 room.
    return std::max(BankLimits::kMaxRunQuestions - positions(m_document), 0);
}

bool EditorModel::setQuestionText(int q, const QString &text)
{
    // The place makes typing into the text merge into one undo step.
    return editQuestion(q,
        { u"Текст на %1"_s.arg(number(q)), {}, {}, BankPlace { BankPlace::Field::QuestionText, q } },
        [&text](EditorQuestion &question) {
            question.text = text;
            return true;
        });
}

bool EditorModel::insertAnswer(int q, int at)
{
    return editQuestion(
        q, { u"Нов отговор на %1"_s.arg(number(q)), {}, {}, std::nullopt }, [at](EditorQuestion &question) {
            const qsizetype count = question.answers.size();
            // `at` may equal the count, which appends; the answer limits are checked before the
            // insertion.
            if (at < 0 || at > count || !keepsAnswerLimits(count, count + 1))
                return false;
            question.answers.insert(at, QString());
            // The key follows its answer: key 2 with an answer inserted at 1 becomes 3, and one
            // inserted at 3 leaves it.
            if (question.key >= at)
                ++question.key;
            return true;
        });
}

bool EditorModel::removeAnswer(int q, int a)
{
    return editQuestion(q,
        { u"Премахване на отговор %1 от %2"_s.arg(a + 1).arg(number(q)), {}, {}, std::nullopt },
        [a](EditorQuestion &question) {
            const qsizetype count = question.answers.size();
            if (!isIndex(a, count) || !keepsAnswerLimits(count, count - 1))
                return false;
            question.answers.removeAt(a);
            // A removed key answer leaves no key; unmatchedKey was reset when the key was set, so
            // the question ends keyless.
            if (question.key == a)
                question.key = EditorQuestion::kNoKey;
            else if (question.key > a)
                --question.key;
            return true;
        });
}

bool EditorModel::moveAnswer(int q, int from, int to)
{
    return editQuestion(q,
        { u"Преместване на отговор %1 от %2"_s.arg(from + 1).arg(number(q)), {}, {}, std::nullopt },
        [from, to](EditorQuestion &question) {
            const qsizetype count = question.answers.size();
            if (!isIndex(from, count) || !isIndex(to, count))
                return false;
            question.answers.move(from, to);
            // Without a key there is nothing to follow.
            if (question.key != EditorQuestion::kNoKey)
                question.key = movedIndex(question.key, from, to);
            return true;
        });
}

bool EditorModel::setAnswerText(int q, int a, const QString &text)
{
    return editQuestion(q,
        { u"Отговор %1 на %2"_s.arg(a + 1).arg(number(q)), {}, {},
            BankPlace { BankPlace::Field::Answer, q, a } },
        [a, &text](EditorQuestion &question) {
            if (!isIndex(a, question.answers.size()))
                return false;
            // settleKey runs after this, so an answer typed to equal an unmatched key becomes the
            // key.
            question.answers[a] = text;
            return true;
        });
}

bool EditorModel::setKey(int q, int a)
{
    return editQuestion(
        q, { u"Верен отговор на %1"_s.arg(number(q)), {}, {}, std::nullopt }, [a](EditorQuestion &question) {
            if (!isIndex(a, question.answers.size()))
                return false;
            // settleKey then forgets any unmatched key.
            question.key = a;
            return true;
        });
}

bool EditorModel::isKey(int q, int a) const
{
    // a >= 0 keeps kNoKey from reading as the key of answer -1.
    return isIndex(q, questionCount()) && a >= 0 && question(q).key == a;
}

FigureImport EditorModel::importFigure(int q, const QString &path)
{
    if (!isIndex(q, questionCount())) {
        FigureImport refused;
        refused.fault = u"Няма %1."_s.arg(questionLabel(q));
        return refused;
    }
    FigureImport import = importFigureFile(path);
    if (!import.taken())
        return import;
    import.fileName = freeFigureName(path, figureNamesInUse());
    editQuestion(
        q, { u"Чертеж на %1"_s.arg(number(q)), {}, {}, std::nullopt }, [&import](EditorQuestion &question) {
            question.figure = { import.fileName, import.bytes, QString() };
            return true;
        });
    return import;
}

bool EditorModel::removeFigure(int q)
{
    return editQuestion(q, { u"Премахване на чертежа на %1"_s.arg(number(q)), {}, {}, std::nullopt },
        [](EditorQuestion &question) {
            // Only the question forgets the figure; nothing here touches the folder's file.
            question.figure = {};
            return true;
        });
}

bool EditorModel::setFigureText(int q, const QString &text)
{
    return editQuestion(q,
        { u"Описание на чертежа на %1"_s.arg(number(q)), {}, {},
            BankPlace { BankPlace::Field::FigureText, q } },
        [&text](EditorQuestion &question) {
            question.figureText = text;
            return true;
        });
}

bool EditorModel::setExplanationText(int q, const QString &text)
{
    // The explanation takes this return for the reason the note takes it.
    if (isIndex(q, questionCount()) && text == explanationText(q))
        return true;
    return editQuestion(q,
        { u"Обяснение на %1"_s.arg(number(q)), {}, {}, BankPlace { BankPlace::Field::Explanation, q } },
        [&text](EditorQuestion &question) {
            question.explanation = textLines(text);
            return true;
        });
}

bool EditorModel::canInsertQuestion() const
{
    return canInsertQuestions(1);
}

bool EditorModel::canDuplicateQuestion(int q) const
{
    return isIndex(q, questionCount()) && canInsertQuestions(1);
}

bool EditorModel::canPaste(const QMimeData &mime) const
{
    const std::optional<std::vector<EditorQuestion>> pasted = questionsFromMimeData(mime);
    return pasted && canInsertQuestions(static_cast<qsizetype>(pasted->size()));
}

bool EditorModel::canRemoveQuestion() const
{
    // Removing the last question stands for removing any, as only the count meets the limits.
    return edited([](EditorDocument &document) {
        if (document.questions.empty())
            return false;
        document.questions.pop_back();
        return true;
    }).has_value();
}

bool EditorModel::canInsertAnswer(int q) const
{
    if (!isIndex(q, questionCount()))
        return false;
    const qsizetype count = question(q).answers.size();
    return keepsAnswerLimits(count, count + 1);
}

bool EditorModel::canRemoveAnswer(int q) const
{
    if (!isIndex(q, questionCount()))
        return false;
    const qsizetype count = question(q).answers.size();
    return keepsAnswerLimits(count, count - 1);
}

bool EditorModel::canSetSwitch(Switch which, bool on) const
{
    // A switch can be refused: turning the guessing check on adds a position to the run.
    return edited([which, on](EditorDocument &document) {
        document.settings = withSwitch(document.settings, which, on);
        return true;
    }).has_value();
}

QStringList EditorModel::faultsAt(const BankPlace &place) const
{
    // Only faults at exactly this place; faultsOfQuestion takes every field of one question.
    return messagesAt(m_faults, [&place](const BankPlace &at) { return at == place; });
}

QStringList EditorModel::warningsAt(const BankPlace &place) const
{
    return messagesAt(m_warnings, [&place](const BankPlace &at) { return at == place; });
}

QStringList EditorModel::faultsOfQuestion(int q) const
{
    return messagesAt(m_faults, [q](const BankPlace &at) { return at.question == q; });
}

QStringList EditorModel::exportBlockers() const
{
    return faultMessages(m_faults);
}

bool EditorModel::edit(const EditStep &step, const Edit &change)
{
    // The change is tried on a copy; a refused change returns false and pushes nothing.
    std::optional<EditorDocument> after = edited(change);
    if (!after)
        return false;
    // A change that alters nothing returns true without an undo step.
    if (*after != m_document)
        m_undoStack.push(new DocumentEdit(this, m_document, std::move(*after), step));
    return true;
}

bool EditorModel::insertQuestions(int at, const std::vector<EditorQuestion> &questions,
    const QString &stepText, const DocumentChange &undone, const QString &newTitle)
{
    return edit({ stepText, { DocumentChange::Part::QuestionList, at }, undone, std::nullopt },
        [at, &questions, &newTitle](EditorDocument &document) {
            if (at < 0 || at > static_cast<int>(document.questions.size()))
                return false;
            document.questions.insert(document.questions.begin() + at, questions.begin(), questions.end());
            // An empty newTitle leaves the title alone.
            if (!newTitle.isEmpty())
                document.settings = withTitle(document.settings, newTitle);
            return true;
        });
}

bool EditorModel::canInsertQuestions(qsizetype count) const
{
    return edited([count](EditorDocument &document) {
        // Empty questions are enough to test the room, as the limits look at the count and the
        // settings only.
        document.questions.resize(document.questions.size() + static_cast<std::size_t>(count));
        return true;
    }).has_value();
}

std::optional<EditorDocument> EditorModel::edited(const Edit &change) const
{
    EditorDocument after = m_document;
    // The change may refuse by itself; the run's limits are then judged from the document before
    // and after.
    if (!change(after) || !keepsRunLimits(m_document, after))
        return std::nullopt;
    return after;
}

bool EditorModel::editQuestion(
    int q, const EditStep &step, const std::function<bool(EditorQuestion &)> &change)
{
    EditStep questionStep = step;
    // Both directions show question q, whatever the caller put in the step.
    questionStep.redone = questionStep.undone = { DocumentChange::Part::Question, q };
    return edit(questionStep, [q, &change](EditorDocument &document) {
        if (!isIndex(q, static_cast<qsizetype>(document.questions.size())))
            return false;
        EditorQuestion &question = document.questions.at(static_cast<std::size_t>(q));
        if (!change(question))
            return false;
        // Settled after every question change, so key and unmatchedKey never hold together.
        settleKey(question);
        return true;
    });
}

void EditorModel::setDocument(const EditorDocument &document, const DocumentChange &change)
{
    m_document = document;
    // The checker reuses the checks of each part left as it was.
    DocumentChecks checks = m_checker.check(m_document);
    const bool checksChanged = checks.faults != m_faults || checks.warnings != m_warnings;
    m_faults = std::move(checks.faults);
    m_warnings = std::move(checks.warnings);
    // documentChanged is emitted on every change, and checksChanged only when the faults or
    // warnings differ.
    emit documentChanged(change);
    if (checksChanged)
        emit this->checksChanged();
}

void EditorModel::replaceDocument(const EditorDocument &document, const QString &folder)
{
    // The stack is cleared before the new document goes in, so no step can bring back the previous
    // test.
    m_undoStack.clear();
    setDocument(document, {});
    if (folder != m_folder) {
        m_folder = folder;
        emit folderChanged(m_folder);
    }
}

QStringList EditorModel::figureNamesInUse() const
{
    QStringList names;
    // Names are taken from every question that names a figure, whether or not its bytes were read.
    for (const EditorQuestion &question : m_document.questions) {
        if (!question.figure.fileName.isEmpty())
            names << question.figure.fileName;
    }
    // A file of the folder that the test does not name is the teacher's own.
    if (!m_folder.isEmpty())
        names += QDir(m_folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return names;
}

} // namespace Velt
