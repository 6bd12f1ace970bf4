// SPDX-License-Identifier: GPL-3.0-or-later
// Moodle's questions in and the test out from the editor's window, as a
// teacher does it: the file chosen in the file dialog, the questions chosen
// with the keyboard, and the model, the fields and the files compared.
#include "bank/bankwriter.h"
#include "editor_window/editorwindow.h"
#include "question_formats/questionimport.h"
#include "support/bankfixture.h"
#include "support/editorfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Answers the modal windows a command opens, each once: the file dialog
// with `path`, the import dialog with `onImport` (cancelled without one),
// and every message box with its Yes or OK, its text kept.
class ModalAnswers
{
public:
    // Polls every 20 ms for the active modal widget. The timer keeps firing inside each dialog's
    // nested event loop, so it must be constructed before the command that opens the dialogs is
    // triggered.
    explicit ModalAnswers(QString path)
        : m_path(std::move(path))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(20);
    }

    // Receives the import dialog once it is active. Without it the dialog is rejected.
    std::function<void(QDialog *)> onImport;
    // The file the file dialog offered as it opened.
    QString offeredFile;
    // Stays false when the command stops before the import dialog, such as for a refused file.
    bool importShown = false;
    // From the file dialog's answer to the import dialog on the screen.
    qint64 importShownAfterMs = -1;
    // The text of every message box answered, in the order they appeared.
    QStringList boxes;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // Nothing modal yet, or not yet shown: wait for the next tick.
        if (!modal || !modal->isVisible())
            return;
        // The same modal still open on a later tick means the answer given did not close it.
        if (modal == m_answered) {
            // A file dialog that did not take the path would be answered
            // for ever.
            ADD_FAILURE() << "still open: " << modal->metaObject()->className();
            qobject_cast<QDialog *>(modal)->reject();
            return;
        }
        // A QPointer, so a dialog that has since been deleted reads as null and never matches a
        // new one.
        m_answered = modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->text();
            // Yes when the box offers it, such as a question about replacing a file; otherwise the
            // box is accepted, as an information box is.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            // The first selected name is the one the dialog proposed as it opened. offeredFile
            // stays null when no file dialog ever appears.
            offeredFile = files->selectedFiles().value(0);
            // The name field of Qt's widget-based file dialog.
            auto *name = files->findChild<QLineEdit *>(u"fileNameEdit"_s);
            name->setText(m_path);
            // Starts the clock that importShownAfterMs is read from.
            m_given.start();
            // Pressed once this answer is done: Qt's question whether to
            // replace a file waits inside the key press for the next one.
            QMetaObject::invokeMethod(
                name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
        } else if (modal->objectName() == u"importDialog"_s) {
            importShown = true;
            importShownAfterMs = m_given.elapsed();
            auto *dialog = qobject_cast<QDialog *>(modal);
            // Activated and awaited so the key clicks made in onImport reach the dialog.
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            if (onImport)
                onImport(dialog);
            else
                dialog->reject();
        }
    }

    QString m_path;
    QTimer m_timer;
    QElapsedTimer m_given;
    QPointer<QWidget> m_answered;
};

QByteArray pngPicture()
{
    // A 120 by 80 white picture with two black strokes meeting at a corner, saved as PNG bytes in
    // memory. It serves as a question's figure and as a file that holds no questions.
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(10, 70, 110, 70);
    painter.drawLine(10, 70, 10, 10);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QString html(const QString &element, const QString &text)
{
    // For example, html("generalfeedback", "x") gives <generalfeedback
    // format="html"><text><![CDATA[x]]></text></generalfeedback>.
    return u"<%1 format=\"html\"><text><![CDATA[%2]]></text></%1>\n"_s.arg(element, text);
}

struct MoodleAnswer
{
    // A percentage, as Moodle XML gives it: 100 for a right answer, 0 for a wrong one, negative
    // for a penalty.
    int fraction;
    QString text;
};

QString moodleQuestion(const QString &type, const QString &name, const QString &questionText,
    const QList<MoodleAnswer> &answers, const QString &feedback = {}, const QByteArray &png = {})
{
    QString text = html(u"questiontext"_s, questionText);
    // With a picture, the question text refers to the file through @@PLUGINFILE@@ and carries its
    // bytes in base64 inside the same element. The name is percent-encoded in the src attribute
    // and plain in the file element.
    if (!png.isEmpty()) {
        // Moodle names the picture in the text as a URL and carries it in
        // the question text's element.
        const QString file = u"ъгъл.png"_s;
        text = u"<questiontext format=\"html\"><text><![CDATA[<p>%1</p><p><img src=\"@@PLUGINFILE@@/%2\" "
               "alt=\"Прав ъгъл\"></p>]]></text>\n<file name=\"%3\" path=\"/\" encoding=\"base64\">%4</file>"
               "</questiontext>\n"_s.arg(questionText, QString::fromLatin1(QUrl::toPercentEncoding(file)),
                   file, QString::fromLatin1(png.toBase64()));
    }
    QString body = u"<question type=\"%1\"><name><text>%2</text></name>\n"_s.arg(type, name) + text
        + html(u"generalfeedback"_s, feedback);
    // Single means at most one answer with a positive fraction. Fractions 50, 50 and -100 give
    // two, so that question is marked single false.
    const bool single = std::count_if(answers.cbegin(), answers.cend(), [](const MoodleAnswer &answer) {
        return answer.fraction > 0;
    }) <= 1;
    if (type == u"multichoice"_s)
        body += u"<single>%1</single>\n"_s.arg(single ? u"true"_s : u"false"_s);
    for (const MoodleAnswer &answer : answers)
        body += u"<answer fraction=\"%1\" format=\"html\"><text><![CDATA[<p>%2</p>]]></text></answer>\n"_s
                    .arg(answer.fraction)
                    .arg(answer.text);
    return body + u"</question>\n"_s;
}

// The category pseudo-question comes first. Its last path segment is what the import later takes
// as a title.
QByteArray moodleQuiz(const QString &category, const QString &questions)
{
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n<question type=\"category\"><category>"
            "<text>%1</text></category></question>\n"_s.arg(category)
        + questions + u"</quiz>\n"_s)
        .toUtf8();
}

// Three questions that come in, one of them with a picture, and two that
// cannot: an essay, and a question with two right answers.
QByteArray teachersQuiz()
{
    // Of the five questions, the essay and the one with two positive answers are the two the
    // import dialog lists as skipped.
    return moodleQuiz(u"$course$/top/Геометрия за 7 клас/Ъгли"_s,
        moodleQuestion(u"multichoice"_s, u"Сбор"_s, u"Колко е 2+2?"_s,
            { { 0, u"3"_s }, { 100, u"4"_s }, { 0, u"5"_s } }, u"Две и две правят четири."_s)
            + moodleQuestion(u"multichoice"_s, u"Чертеж"_s, u"Кой ъгъл е начертан?"_s,
                { { 100, u"прав"_s }, { 0, u"остър"_s }, { 0, u"тъп"_s } }, u"Страните са перпендикулярни."_s,
                pngPicture())
            + moodleQuestion(u"essay"_s, u"Есе за ъглите"_s, u"Опишете ъглите на триъгълника."_s, {})
            + moodleQuestion(u"multichoice"_s, u"Четни числа"_s, u"Кои числа са четни?"_s,
                { { 50, u"2"_s }, { 50, u"4"_s }, { -100, u"5"_s } })
            + moodleQuestion(u"multichoice"_s, u"Страни"_s, u"Колко страни има триъгълникът?"_s,
                { { 100, u"3"_s }, { 0, u"4"_s } }));
}

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QList<bool> checks(const QListWidget *list)
{
    QList<bool> checked;
    for (int row = 0; row < list->count(); ++row)
        checked << (list->item(row)->checkState() == Qt::Checked);
    return checked;
}

// Finds a list by its accessible name and returns nullptr when there is none, which is how an
// absent list is checked.
QListWidget *listNamed(QWidget *dialog, const QString &accessibleName)
{
    const QList<QListWidget *> lists = dialog->findChildren<QListWidget *>();
    for (QListWidget *list : lists) {
        if (list->accessibleName() == accessibleName)
            return list;
    }
    return nullptr;
}

QPushButton *bringIn(QWidget *dialog)
{
    return dialog->findChild<QPushButton *>(u"bringIn"_s);
}

QString labelText(QWidget *dialog, const QString &name)
{
    const auto *label = dialog->findChild<QLabel *>(name);
    // A hidden label reads the same as a missing one: empty.
    return label && !label->isHidden() ? label->text() : QString();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened, including one that does not exist, reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MoodleFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // An empty folder beside the files the tests write into root. A test either opens it as a
        // new test or first writes a bank into it.
        folder = root.filePath(u"Тест по геометрия 7 клас"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Marks the undo stack clean so the window does not ask to save when the test ends.
    void TearDown() override { window.model().undoStack()->setClean(); }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = root.filePath(name);
        EditorFixture::writeFile(path, bytes);
        return path;
    }
    void trigger(const QString &name)
    {
        auto *command = window.findChild<QAction *>(name);
        // An ASSERT in a void helper only leaves the helper, not the test.
        ASSERT_NE(command, nullptr) << name.toStdString();
        command->trigger();
    }
    // The window has the focus again once the dialogs are gone, as a window
    // manager gives it back.
    void backToTheWindow()
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QTemporaryDir root;
    QString folder;
    EditorWindow window;
};

TEST_F(MoodleFiles, ANewTestTakesTheQuestionsChosenAsOneStep)
{
    ASSERT_TRUE(window.openFolder(folder));
    // An empty folder opens as a test with no questions.
    ASSERT_EQ(window.model().questionCount(), 0);
    // Created before the command is triggered, so its timer runs while the dialogs are open.
    ModalAnswers answers(writeFile(u"въпроси от Moodle.xml"_s, teachersQuiz()));
    answers.onImport = [](QDialog *dialog) {
        auto *questions = listNamed(dialog, u"Въпроси за внасяне"_s);
        auto *skipped = listNamed(dialog, u"Невнесени въпроси"_s);
        ASSERT_NE(questions, nullptr);
        ASSERT_NE(skipped, nullptr);
        EXPECT_EQ(itemTexts(questions),
            (QStringList { u"1. Колко е 2+2?"_s, u"2. Кой ъгъл е начертан? (с чертеж)"_s,
                u"3. Колко страни има триъгълникът?"_s }));
        // All three start checked because they fit in the empty test.
        EXPECT_EQ(checks(questions), (QList<bool> { true, true, true }));
        const QStringList notes = itemTexts(skipped);
        ASSERT_EQ(notes.size(), 2) << notes.join(u'\n').toStdString();
        EXPECT_TRUE(notes.at(0).contains(u"Есе за ъглите"_s)) << notes.at(0).toStdString();
        EXPECT_TRUE(notes.at(1).contains(u"Четни числа"_s)) << notes.at(1).toStdString();
        // Each note names the question and gives a reason after " — ".
        for (const QString &note : notes)
            EXPECT_GT(note.section(u" — "_s, 1).size(), 5)
                << "a reason after the name: " << note.toStdString();
        EXPECT_EQ(labelText(dialog, u"importRoom"_s), u"Тестът има място за още 28 въпроса."_s);
        // The file declares UTF-8, so the dialog says nothing about how it was read.
        EXPECT_TRUE(labelText(dialog, u"importEncoding"_s).isEmpty());

        // Tab comes round to the list, and Space unchecks the question the
        // teacher stands on.
        bringIn(dialog)->setFocus();
        // Tabs from the bring-in button, at most ten times, until the question list has the focus.
        for (int tab = 0; tab < 10 && QApplication::focusWidget() != questions; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), questions);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(questions)->text(QAccessible::Name),
            u"Въпроси за внасяне"_s);
        // Home, then Down twice, lands on the third row. Space toggles its check, leaving true,
        // true, false.
        QTest::keyClick(questions, Qt::Key_Home);
        QTest::keyClick(questions, Qt::Key_Down);
        QTest::keyClick(questions, Qt::Key_Down);
        QTest::keyClick(questions, Qt::Key_Space);
        EXPECT_EQ(checks(questions), (QList<bool> { true, true, false }));
        ASSERT_TRUE(bringIn(dialog)->isEnabled());
        QTest::mouseClick(bringIn(dialog), Qt::LeftButton);
    };
    // trigger returns only after the file dialog and the import dialog were answered inside their
    // own event loops.
    trigger(u"importQuestions"_s);
    ASSERT_TRUE(answers.importShown);
    backToTheWindow();

    EditorModel &model = window.model();
    // The empty, untitled test takes its title from the category's last segment, and the message
    // says so.
    EXPECT_EQ(window.lastTold(), u"Внесени въпроси: 2. Заглавието на теста е „Ъгли“."_s);
    ASSERT_EQ(model.questionCount(), 2);
    EXPECT_EQ(model.title(), u"Ъгли"_s);
    const EditorQuestion &sum = model.question(0);
    EXPECT_EQ(sum.text, u"Колко е 2+2?"_s);
    EXPECT_EQ(sum.answers, (QStringList { u"3"_s, u"4"_s, u"5"_s }));
    // The key is the answer with fraction 100: the second one, index 1.
    EXPECT_EQ(sum.key, 1);
    // The general feedback becomes a one-line explanation.
    EXPECT_EQ(sum.explanation, QStringList { u"Две и две правят четири."_s });
    const EditorQuestion &drawn = model.question(1);
    EXPECT_EQ(drawn.text, u"Кой ъгъл е начертан?"_s);
    EXPECT_EQ(drawn.key, 0);
    // The embedded picture's bytes were kept and decoded without a fault.
    EXPECT_FALSE(drawn.figure.bytes.isEmpty());
    EXPECT_TRUE(drawn.figure.fault.isEmpty()) << drawn.figure.fault.toStdString();
    EXPECT_FALSE(model.figurePicture(1).isNull());

    auto *list = window.findChild<QListView *>(u"questionList"_s);
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_TRUE(list->model()->index(1, 0).data().toString().contains(u"Кой ъгъл е начертан?"_s));
    window.showQuestion(1);
    EXPECT_EQ(
        window.findChild<QPlainTextEdit *>(u"questionText"_s)->toPlainText(), u"Кой ъгъл е начертан?"_s);
    EXPECT_EQ(window.findChild<QLineEdit *>(u"answer2"_s)->text(), u"остър"_s);
    const auto *figure = window.findChild<QLabel *>(u"figureView"_s);
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->pixmap().isNull());
    EXPECT_EQ(window.findChild<QLineEdit *>(u"title"_s)->text(), u"Ъгли"_s);

    // One Undo takes the questions and the title back together.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model.questionCount(), 0);
    EXPECT_EQ(model.title(), QString());
    EXPECT_EQ(list->model()->rowCount(), 0);
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(model.questionCount(), 2);

    // Ctrl+S saves into the folder. A model opened fresh from it must hold the same document.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(window.lastTold().startsWith(u"Запазено"_s)) << window.lastTold().toStdString();
    EditorModel reopened;
    ASSERT_TRUE(reopened.open(folder).opened);
    EXPECT_EQ(reopened.document(), model.document());
}

// A test near its largest number of positions takes no more than fit: the
// questions after the first ones are left unchecked, and checking one more
// greys «Внеси» with why.
TEST_F(MoodleFiles, ATestNearItsLimitTakesOnlyWhatFits)
{
    // A bank of 27 questions, with no room for all three importable ones.
    ASSERT_TRUE(writeBankFolder(Fixture::bank(27), folder).isEmpty());
    ASSERT_TRUE(window.openFolder(folder));
    // Imported questions go after the shown question, so they take positions 1 and 2.
    window.showQuestion(0);
    ModalAnswers answers(writeFile(u"въпроси.xml"_s, teachersQuiz()));
    answers.onImport = [](QDialog *dialog) {
        auto *questions = listNamed(dialog, u"Въпроси за внасяне"_s);
        ASSERT_NE(questions, nullptr);
        EXPECT_EQ(labelText(dialog, u"importRoom"_s), u"Тестът има място за още 2 въпроса."_s);
        // Only as many as fit start checked: the first two.
        EXPECT_EQ(checks(questions), (QList<bool> { true, true, false }));
        EXPECT_TRUE(bringIn(dialog)->isEnabled());
        EXPECT_TRUE(labelText(dialog, u"importRefusal"_s).isEmpty());

        questions->setFocus();
        // Checking the third asks for three where two fit. The refusal then appears in the label,
        // the button's tooltip and the list's accessible description.
        QTest::keyClick(questions, Qt::Key_End);
        QTest::keyClick(questions, Qt::Key_Space);
        EXPECT_FALSE(bringIn(dialog)->isEnabled());
        const QString tooMany
            = u"Избрани са 3 въпроса, а тестът има място за още 2: махнете 1 от отметките."_s;
        EXPECT_EQ(labelText(dialog, u"importRefusal"_s), tooMany);
        EXPECT_EQ(bringIn(dialog)->toolTip(), tooMany);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(questions)
                        ->text(QAccessible::Description)
                        .contains(tooMany));

        // With nothing checked the button is disabled too, with its own refusal.
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"checkNone"_s), Qt::LeftButton);
        EXPECT_EQ(checks(questions), (QList<bool> { false, false, false }));
        EXPECT_FALSE(bringIn(dialog)->isEnabled());
        EXPECT_EQ(labelText(dialog, u"importRefusal"_s), u"Не е избран нито един въпрос."_s);
        // Checking every question checks only as many as fit, so the third stays unchecked.
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"checkEvery"_s), Qt::LeftButton);
        EXPECT_EQ(checks(questions), (QList<bool> { true, true, false }));
        ASSERT_TRUE(bringIn(dialog)->isEnabled());
        QTest::mouseClick(bringIn(dialog), Qt::LeftButton);
    };
    trigger(u"importQuestions"_s);
    ASSERT_TRUE(answers.importShown);

    // After the question shown; the test keeps its own title.
    EditorModel &model = window.model();
    // 27 + 2 = 29. The old second question is pushed down to position 3.
    ASSERT_EQ(model.questionCount(), 29);
    EXPECT_EQ(model.question(1).text, u"Колко е 2+2?"_s);
    EXPECT_EQ(model.question(2).text, u"Кой ъгъл е начертан?"_s);
    EXPECT_EQ(model.question(3).text, Fixture::bank(27).questions.at(1).text);
    // A test that already has a title keeps it, and the message then does not mention one.
    EXPECT_EQ(model.title(), u"Тест"_s);
    EXPECT_EQ(window.lastTold(), u"Внесени въпроси: 2."_s);
    // No room is left for another question, so the add button is disabled.
    EXPECT_FALSE(window.findChild<QPushButton *>(u"addQuestion"_s)->isEnabled());
}

// The dialog says how a file without a mark of its encoding was read.
struct EncodingCase
{
    const char *name;
    QByteArray bytes;
    bool saysWindows1251;
};

// gtest prints the row's name instead of dumping its bytes.
void PrintTo(const EncodingCase &row, std::ostream *out)
{
    *out << row.name;
}

QByteArray windows1251(const QString &text)
{
    // Encodes with Qt's windows-1251 codec. If Qt lacks it, that is recorded as a failure.
    QStringEncoder encoder("windows-1251");
    EXPECT_TRUE(encoder.isValid()) << "Qt offers no windows-1251 encoder here";
    return encoder.encode(text);
}

// Two GIFT questions, each with one right answer marked = and wrong ones marked ~.
const QString kGift = u"::Прав ъгъл:: Колко градуса е правият ъгъл? {=90° ~180° ~45°}\n\n"
                      "::Остър ъгъл:: Кой ъгъл е остър? {=30° ~90° ~120°}\n"_s;

class GiftEncoding : public MoodleFiles, public ::testing::WithParamInterface<EncodingCase>
{
};

TEST_P(GiftEncoding, IsSaidWhenTheFileIsWindows1251)
{
    ASSERT_TRUE(window.openFolder(folder));
    // The same GIFT text in two encodings.
    ModalAnswers answers(writeFile(u"въпроси.gift"_s, GetParam().bytes));
    answers.onImport = [](QDialog *dialog) {
        auto *questions = listNamed(dialog, u"Въпроси за внасяне"_s);
        ASSERT_NE(questions, nullptr);
        EXPECT_EQ(itemTexts(questions),
            (QStringList { u"1. Колко градуса е правият ъгъл?"_s, u"2. Кой ъгъл е остър?"_s }));
        // Only a file read as Windows-1251 gets the encoding note.
        EXPECT_EQ(labelText(dialog, u"importEncoding"_s),
            GetParam().saysWindows1251 ? u"Файлът е прочетен като Windows-1251."_s : QString());
        // Nothing was skipped: no list of it.
        EXPECT_EQ(listNamed(dialog, u"Невнесени въпроси"_s), nullptr);
        // Cancel leaves the model untouched: no questions and no undo step.
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    };
    trigger(u"importQuestions"_s);
    EXPECT_TRUE(answers.importShown);
    EXPECT_EQ(window.model().questionCount(), 0);
    EXPECT_EQ(window.model().undoStack()->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, GiftEncoding,
    ::testing::Values(EncodingCase { "Utf8", kGift.toUtf8(), false },
        EncodingCase { "Windows1251", windows1251(kGift), true }),
    [](const ::testing::TestParamInfo<EncodingCase> &info) { return std::string(info.param.name); });

// A file that is no question file is refused with why, and the test stays
// as it was.
struct NotQuestionsCase
{
    const char *name;
    QString fileName;
    QByteArray bytes;
    QString said;
};

void PrintTo(const NotQuestionsCase &row, std::ostream *out)
{
    *out << row.name;
}

class NotAQuestionFile : public MoodleFiles, public ::testing::WithParamInterface<NotQuestionsCase>
{
};

TEST_P(NotAQuestionFile, IsRefusedWithWhyAndNothingChanges)
{
    // Each row gives a file name, its bytes and a word the refusal must contain.
    const NotQuestionsCase &row = GetParam();
    ASSERT_TRUE(writeBankFolder(EditorFixture::smallBank(), folder).isEmpty());
    ASSERT_TRUE(window.openFolder(folder));
    // Snapshot taken to prove the refused import changed nothing.
    const EditorDocument before = window.model().document();
    ModalAnswers answers(writeFile(row.fileName, row.bytes));
    trigger(u"importQuestions"_s);
    // The refusal comes before the import dialog, in exactly one message box that the status line
    // repeats after its prefix.
    EXPECT_FALSE(answers.importShown);
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes.constFirst().contains(row.said)) << answers.boxes.constFirst().toStdString();
    EXPECT_EQ(window.lastTold(), u"Въпросите не са внесени: "_s + answers.boxes.constFirst());
    EXPECT_EQ(window.model().document(), before);
    EXPECT_FALSE(window.model().isModified());
}

// A PNG saved under .xml is refused as PNG, so the content decides, not the suffix. The second
// row's bytes begin like a zip archive naming word/document.xml; its length of 22 covers the four
// leading bytes, a space and the 17-character name. The third row is XML cut off inside a
// question's name.
INSTANTIATE_TEST_SUITE_P(Rows, NotAQuestionFile,
    ::testing::Values(NotQuestionsCase { "APicture", u"въпроси.xml"_s, pngPicture(), u"PNG"_s },
        NotQuestionsCase {
            "AWordDocument", u"въпроси.txt"_s, QByteArray("PK\x03\x04 word/document.xml", 22), u"Word"_s },
        NotQuestionsCase { "ABrokenMoodleFile", u"въпроси.xml"_s,
            "<?xml version=\"1.0\"?><quiz><question type=\"multichoice\"><name>", u"XML"_s }),
    [](const ::testing::TestParamInfo<NotQuestionsCase> &info) { return std::string(info.param.name); });

// A course's whole bank lists at once, and its pictures wait for «Внеси».
TEST_F(MoodleFiles, AThousandQuestionsAreListedWellUnderASecond)
{
    ASSERT_TRUE(window.openFolder(folder));
    constexpr int kQuestions = 1000;
    // Some of a course's questions are of kinds a test has not.
    constexpr int kEssays = 200;
    const QByteArray png = pngPicture();
    QString questions;
    // Each question has one right answer, and every tenth one (q % 10 == 0) carries a picture: 100
    // pictures in all.
    for (int q = 0; q < kQuestions; ++q)
        questions += moodleQuestion(u"multichoice"_s, u"Въпрос %1"_s.arg(q + 1), u"Колко е %1 + 1?"_s.arg(q),
            { { 100, QString::number(q + 1) }, { 0, QString::number(q) } }, {},
            q % 10 == 0 ? png : QByteArray());
    // Kinds the test has not, which must appear in the skipped list.
    for (int q = 0; q < kEssays; ++q)
        questions += moodleQuestion(u"essay"_s, u"Есе %1"_s.arg(q + 1), u"Опишете ъгъл %1."_s.arg(q), {});
    ModalAnswers answers(writeFile(u"цял курс.xml"_s, moodleQuiz(u"$course$/top/Курс"_s, questions)));
    int listed = 0;
    int skipped = 0;
    // Counts the two lists by reference and then rejects the dialog, so nothing is imported.
    answers.onImport = [&listed, &skipped](QDialog *dialog) {
        listed = listNamed(dialog, u"Въпроси за внасяне"_s)->count();
        skipped = listNamed(dialog, u"Невнесени въпроси"_s)->count();
        dialog->reject();
    };
    trigger(u"importQuestions"_s);
    ASSERT_TRUE(answers.importShown);
    EXPECT_EQ(listed, kQuestions);
    EXPECT_EQ(skipped, kEssays);
    ::testing::Test::RecordProperty("importDialogMs", static_cast<int>(answers.importShownAfterMs));
    // Measured from the Return in the file dialog to the import dialog being seen. The 20 ms
    // polling adds to it.
    EXPECT_LT(answers.importShownAfterMs, 1000);
    EXPECT_EQ(window.model().questionCount(), 0);
}

// The test as it stands in the editor, unsaved edits and all, goes to a
// file beside its folder, and Moodle's reader gives its questions back.
struct ExportCase
{
    const char *name;
    const char *command;
    const char *suffix;
    QuestionFormat format;
    bool carriesFigures;
};

void PrintTo(const ExportCase &row, std::ostream *out)
{
    *out << row.name;
}

class ExportForMoodle : public MoodleFiles, public ::testing::WithParamInterface<ExportCase>
{
};

TEST_P(ExportForMoodle, WritesTheTestInTheEditorAndReadsBackTheSame)
{
    const ExportCase &row = GetParam();
    ASSERT_TRUE(writeBankFolder(EditorFixture::smallBank(), folder).isEmpty());
    ASSERT_TRUE(window.openFolder(folder));
    // An edit that is not saved, which the exported file must still carry.
    ASSERT_TRUE(window.model().setQuestionText(0, u"Незапазен въпрос: колко е 3+3?"_s));
    const QString out = root.filePath(u"изнесен тест"_s + QLatin1StringView(row.suffix));
    ModalAnswers answers(out);
    trigger(QString::fromLatin1(row.command));

    // The proposed name is the test folder's name with the format's suffix, beside the folder in
    // root.
    EXPECT_EQ(
        answers.offeredFile, root.filePath(u"Тест по геометрия 7 клас"_s + QLatin1StringView(row.suffix)));
    // The status line and the start of the message box say the same thing.
    const QString done = u"Тестът за Moodle е записан в „%1“."_s.arg(out);
    EXPECT_EQ(window.lastTold(), done);
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes.constFirst().startsWith(done));
    // GIFT carries no pictures, and the teacher is told which stay behind.
    EXPECT_EQ(answers.boxes.constFirst().contains(u"не влизат в GIFT"_s), !row.carriesFigures)
        << answers.boxes.constFirst().toStdString();
    // Exporting does not save the test, so it stays modified.
    EXPECT_TRUE(window.model().isModified());

    // Reads the file back with the program's own importer and compares each question with the
    // in-memory bank.
    const QuestionImport read = readQuestionFile(out);
    ASSERT_TRUE(read.fileRead()) << read.fault.toStdString();
    EXPECT_EQ(read.format, row.format);
    const BankFile test = window.model().bankFile();
    ASSERT_EQ(read.questions.size(), test.questions.size());
    for (std::size_t q = 0; q < test.questions.size(); ++q) {
        SCOPED_TRACE(q);
        const BankQuestion &written = test.questions.at(q);
        const BankQuestion &back = read.questions.at(q);
        EXPECT_EQ(back.text, written.text);
        EXPECT_EQ(back.answers, written.answers);
        EXPECT_EQ(back.key, written.key);
        EXPECT_EQ(back.explanation, written.explanation);
        // GIFT carries no figures, so they must come back empty.
        EXPECT_EQ(back.figureBytes, row.carriesFigures ? written.figureBytes : QByteArray());
        EXPECT_EQ(back.figureText, row.carriesFigures ? written.figureText : QString());
    }
    // Makes sure the bank has a figure, so the figure comparisons above test something.
    EXPECT_FALSE(test.questions.at(EditorFixture::kFigureQuestion).figureBytes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ExportForMoodle,
    ::testing::Values(ExportCase { "MoodleXml", "exportMoodle", ".xml", QuestionFormat::MoodleXml, true },
        ExportCase { "Gift", "exportGift", ".gift", QuestionFormat::Gift, false }),
    [](const ::testing::TestParamInfo<ExportCase> &info) { return std::string(info.param.name); });

TEST_F(MoodleFiles, ATestWithFaultsIsNotExportedAndSaysWhy)
{
    ASSERT_TRUE(writeBankFolder(EditorFixture::smallBank(), folder).isEmpty());
    ASSERT_TRUE(window.openFolder(folder));
    // An empty question text is a fault that blocks export.
    ASSERT_TRUE(window.model().setQuestionText(0, QString()));
    ASSERT_FALSE(window.model().canExport());
    const QString out = root.filePath(u"тест.xml"_s);
    ModalAnswers answers(out);
    trigger(u"exportMoodle"_s);
    // The fault is told before any file dialog opens, so none was answered.
    EXPECT_TRUE(answers.offeredFile.isNull()) << "no file is asked for";
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(
        answers.boxes.constFirst().startsWith(u"Файлът за Moodle не е записан, защото тестът има грешки:"_s))
        << answers.boxes.constFirst().toStdString();
    // The box names at most the first three blockers. Each of them must appear in it.
    for (const QString &fault : window.model().exportBlockers().mid(0, 3))
        EXPECT_TRUE(answers.boxes.constFirst().contains(fault)) << fault.toStdString();
    EXPECT_EQ(window.lastTold(), answers.boxes.constFirst());
    // Nothing is written when export is refused.
    EXPECT_FALSE(QFileInfo::exists(out));
}

// What stands where the file goes: a file Qt asks to replace is replaced;
// anything that keeps the file from being written is told, never claimed
// written, and left as it was.
struct PlaceCase
{
    const char *name;
    // Makes the place in `root` and gives the path to write to.
    std::function<QString(const QDir &root)> prepare;
    // Whether Qt asks first whether to replace what is there.
    bool asked;
    bool written;
};

void PrintTo(const PlaceCase &row, std::ostream *out)
{
    *out << row.name;
}

class ExportPlace : public MoodleFiles, public ::testing::WithParamInterface<PlaceCase>
{
};

TEST_P(ExportPlace, IsWrittenOrTheFailureIsTold)
{
    ASSERT_TRUE(writeBankFolder(EditorFixture::smallBank(), folder).isEmpty());
    ASSERT_TRUE(window.openFolder(folder));
    // Builds the place in root and returns the path the file dialog will be given.
    const QString out = GetParam().prepare(QDir(root.path()));
    // Existence, contents and link target are taken before, to prove a failed export left them
    // unchanged.
    const QFileInfo before(out);
    const QByteArray bytesBefore = fileBytes(out);
    const QString linkBefore = before.symLinkTarget();
    ModalAnswers answers(out);
    trigger(u"exportMoodle"_s);

    const QString told = window.lastTold();
    // When Qt asks about replacing, that question is one box answered Yes, and the result is a
    // second.
    EXPECT_EQ(answers.boxes.size(), GetParam().asked ? 2 : 1) << answers.boxes.join(u'\n').toStdString();
    if (GetParam().written) {
        EXPECT_EQ(told, u"Тестът за Moodle е записан в „%1“."_s.arg(out));
        EXPECT_TRUE(fileBytes(out).startsWith("<?xml")) << fileBytes(out).left(40).toStdString();
        return;
    }
    // A failure is told with the path and its reason, and is never reported as written.
    EXPECT_TRUE(told.startsWith(u"Не е направено:"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"Файлът за Moodle не може да се запише в „%1“: "_s.arg(out)))
        << told.toStdString();
    EXPECT_FALSE(told.contains(u"записан в"_s));
    const QFileInfo after(out);
    EXPECT_EQ(after.exists(), before.exists());
    EXPECT_EQ(after.symLinkTarget(), linkBefore);
    EXPECT_EQ(fileBytes(out), bytesBefore);
}

// An existing file is asked about and replaced. A path under a plain file, or in a missing folder,
// is neither asked about nor written. A symbolic link is asked about because the name exists, but
// it is not written, and both the link and its target stay as they were.
INSTANTIATE_TEST_SUITE_P(Rows, ExportPlace,
    ::testing::Values(PlaceCase { "OverAnExistingFile",
                          [](const QDir &root) {
                              EditorFixture::writeFile(root.filePath(u"стар тест.xml"_s), "старо");
                              return root.filePath(u"стар тест.xml"_s);
                          },
                          true, true },
        PlaceCase { "UnderAFileInsteadOfAFolder",
            [](const QDir &root) {
                EditorFixture::writeFile(root.filePath(u"бележка.txt"_s), "бележка");
                return root.filePath(u"бележка.txt/тест.xml"_s);
            },
            false, false },
        PlaceCase { "InAFolderThatIsNotThere",
            [](const QDir &root) { return root.filePath(u"няма я/тест.xml"_s); }, false, false },
        PlaceCase { "OverASymbolicLink",
            [](const QDir &root) {
                EditorFixture::writeFile(root.filePath(u"чужд.txt"_s), "чужд файл");
                // Makes "связка.xml" a link to the other file, so the file dialog sees an existing
                // name.
                QFile::link(root.filePath(u"чужд.txt"_s), root.filePath(u"връзка.xml"_s));
                return root.filePath(u"връзка.xml"_s);
            },
            true, false }),
    [](const ::testing::TestParamInfo<PlaceCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace Velt
