// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/banksettings.h"
#include "bank/bankwriter.h"
#include "bank/figure/figurebox.h"
#include "editor_window/checkedfields.h"
#include "editor_window/editorwindow.h"
#include "editor_window/previewwindow.h"
#include "support/editorfixture.h"
#include "support/filecontent.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using Field = BankPlace::Field;

// The editor's window on smallBank, saved in a folder and opened from it,
// as a teacher opens a test; question 1 on screen.
class EditorWindowTest : public ::testing::Test
{
protected:
    // Writes the fixture bank into the temporary folder, where an empty result from
    // writeBankFolder means no error, and opens it as a teacher would. Each ASSERT here ends the
    // test at once if it fails. Waiting for the window to become active lets later key clicks
    // reach the widget that holds the focus.
    void SetUp() override
    {
        ASSERT_TRUE(writeBankFolder(EditorFixture::smallBank(), dir.path()).isEmpty());
        ASSERT_TRUE(window.openFolder(dir.path()));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Runs before the fixture's members are destroyed, so the window still exists when its undo
    // stack is marked clean.
    void TearDown() override
    {
        // Nothing to ask about when the window goes.
        window.model().undoStack()->setClean();
    }

    // Searches every descendant of the window by objectName. A missing name is logged as a
    // non-fatal failure that names it, and nullptr comes back. Callers that must not go on without
    // the widget add their own ASSERT.
    template<typename Widget> Widget *find(const QString &name)
    {
        auto *widget = window.findChild<Widget *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // The label that stands beside a field with its checks.
    FieldChecksLabel *checksBeside(const QString &fieldName)
    {
        // Builds the accessible name the checks label must carry from the field's visible name.
        // For example, "Отговор 2" gives "Проверка на „Отговор 2“".
        const QString name = u"Проверка на „%1“"_s.arg(fieldName);
        // Takes the first label whose accessible name matches, in the order findChildren returns
        // them.
        for (FieldChecksLabel *label : window.findChildren<FieldChecksLabel *>()) {
            if (label->accessibleName() == name)
                return label;
        }
        // A non-fatal failure, so the caller sees nullptr and decides whether to stop.
        ADD_FAILURE() << "no checks beside " << fieldName.toStdString();
        return nullptr;
    }
    QAction *action(const QString &name) { return find<QAction>(name); }
    // Answers are counted from zero, but the radio names from one: answer 0 is "key1" and answer 2
    // is "key3".
    QRadioButton *keyRadio(int a) { return find<QRadioButton>(u"key%1"_s.arg(a + 1)); }

    // Members are destroyed in reverse order, so the window goes before the temporary folder it
    // opened is removed.
    QTemporaryDir dir;
    EditorWindow window;
};

// Types over a field's whole text, as a teacher does.
void typeOver(QWidget *field, const QString &text)
{
    // Select-all and then Backspace leave the field empty. For an empty text nothing more is
    // typed, which is how the empty-field cases make their fault.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    // QTest::keyClicks takes ASCII only; a key gives the code of its
    // capital letter and its text.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(character.toUpper().unicode()),
            QString(character), Qt::NoModifier);
}

// A field that is not a QLineEdit is taken to be a QPlainTextEdit. These are the two kinds the
// field cases name.
QString fieldText(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    return qobject_cast<const QPlainTextEdit *>(field)->toPlainText();
}

// One row of the LiveChecks table. The name doubles as the suffix gtest puts on the test's name.
struct FieldCase
{
    const char *name;
    // The field's objectName and the name its checks go by.
    QString field;
    QString checksName;
    // The place in the model whose faults the label, the tooltip, the accessible description and
    // the export actions are compared with.
    BankPlace place;
    // A text the checker faults there, and one it takes.
    QString faulty;
    QString mended;
    // Which page of the window holds the field.
    int page = 0;
};

class LiveChecks : public EditorWindowTest, public ::testing::WithParamInterface<FieldCase>
{
};

TEST_P(LiveChecks, AFaultStandsBesideItsFieldWhileItLasts)
{
    const FieldCase &c = GetParam();
    // Brings the page that holds the field to the front before anything is looked up or typed
    // there.
    find<QTabWidget>(u"pages"_s)->setCurrentIndex(c.page);
    QWidget *field = find<QWidget>(c.field);
    FieldChecksLabel *checks = checksBeside(c.checksName);
    // find and checksBeside only record a failure, so the test stops here instead of using a null
    // pointer.
    ASSERT_TRUE(field && checks);
    // The fixture bank is free of faults in every place the rows use, so the label starts empty.
    EXPECT_TRUE(checks->text().isEmpty());
    // Taken before any fault exists, for the comparison once the fault text is shown.
    const QRect before = field->geometry();

    typeOver(field, c.faulty);
    ASSERT_EQ(fieldText(field), c.faulty);
    // The model's own list is the reference. Every view of the fault must say the same thing.
    const QStringList faults = window.model().faultsAt(c.place);
    ASSERT_FALSE(faults.isEmpty());
    // The label holds exactly the model's faults, in the same order.
    EXPECT_EQ(checks->checks().faults, faults);
    EXPECT_FALSE(checks->text().isEmpty());
    // Every fault goes into the tooltip, one per line. Faults "x" and "y" give "x\ny".
    EXPECT_EQ(checks->toolTip(), faults.join(u'\n'));
    // Only the first fault needs to appear in the spoken description, with the same "Грешка: "
    // prefix that spokenChecks puts on a fault.
    EXPECT_TRUE(field->accessibleDescription().contains(u"Грешка: "_s + faults.constFirst()));
    // The fault stands in room kept for it: nothing moves as it comes.
    EXPECT_EQ(field->geometry(), before);
    // Both export commands are disabled while any fault stands, and each tooltip names the first
    // fault as the reason.
    for (const QString &exportName : { u"exportProgram"_s, u"exportPackage"_s }) {
        EXPECT_FALSE(find<QAction>(exportName)->isEnabled()) << exportName.toStdString();
        EXPECT_TRUE(find<QAction>(exportName)->toolTip().contains(faults.constFirst()))
            << exportName.toStdString();
    }

    // The mended text must clear the fault from the model and from every place it was shown, and
    // enable both exports again.
    typeOver(field, c.mended);
    EXPECT_TRUE(window.model().faultsAt(c.place).isEmpty());
    EXPECT_TRUE(checks->text().isEmpty());
    EXPECT_TRUE(field->accessibleDescription().isEmpty());
    EXPECT_TRUE(find<QAction>(u"exportProgram"_s)->isEnabled());
    EXPECT_TRUE(find<QAction>(u"exportPackage"_s)->isEnabled());
}

// Place {Answer, 0, 1} is the second answer of the first question, shown as "Отговор 2". The title
// row sits on page 1 with question -1, since it belongs to no question. The over-long title is
// ninety copies of one letter. The name lambda turns each row's name into the case name, for
// example …/AnEmptyAnswer.
INSTANTIATE_TEST_SUITE_P(Fields, LiveChecks,
    ::testing::Values(FieldCase { "AnEmptyAnswer", u"answer2"_s, u"Отговор 2"_s, { Field::Answer, 0, 1 },
                          QString(), u"ново"_s },
        FieldCase { "AnEmptyQuestion", u"questionText"_s, u"Текст на въпроса"_s, { Field::QuestionText, 0 },
            QString(), u"Колко е 2 + 2?"_s },
        FieldCase { "ATitleTooLong", u"title"_s, u"Заглавие"_s, { Field::Settings, -1, SettingsRow::kTitle },
            QString(90, u'Ш'), u"Дроби"_s, 1 }),
    [](const ::testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.name); });

TEST_F(EditorWindowTest, TypingReachesTheModelAndItsUndo)
{
    auto *answer = find<QLineEdit>(u"answer1"_s);
    typeOver(answer, u"нов отговор"_s);
    // Typing alone, with no explicit commit, has already put the text into the first answer in the
    // model.
    EXPECT_EQ(window.model().question(0).answers.at(0), u"нов отговор"_s);
    EXPECT_TRUE(window.isWindowModified());
    // The undo command names the field and the question, counted from one.
    EXPECT_TRUE(action(u"undo"_s)->text().contains(u"Отговор 1 на въпрос №1"_s));

    // The field's own Ctrl+Z would undo past the model; the window's undoes
    // the whole step of typing.
    answer->setFocus();
    // Ctrl+Z sent to the line edit must undo the whole typed text at once. It brings back the
    // fixture's "a1" in both the model and the field, not just the last character.
    QTest::keyClick(answer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.model().question(0).answers.at(0), u"a1"_s);
    EXPECT_EQ(answer->text(), u"a1"_s);
    // Undoing back to the clean state clears the window's modified mark.
    EXPECT_FALSE(window.isWindowModified());
    // Ctrl+Y redoes the same single step and puts the whole typed text back.
    QTest::keyClick(answer, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(answer->text(), u"нов отговор"_s);
}

TEST_F(EditorWindowTest, TheKeyRadioFollowsTheModel)
{
    // The fixture's first question has answer 1 as its key, so the second radio is checked.
    EXPECT_TRUE(keyRadio(1)->isChecked());
    // Changed through the model only; the radios must follow without any click.
    ASSERT_TRUE(window.model().setKey(0, 3));
    EXPECT_TRUE(keyRadio(3)->isChecked());
    EXPECT_FALSE(keyRadio(1)->isChecked());

    // Moving the key's answer up takes the key along.
    ASSERT_TRUE(window.model().moveAnswer(0, 3, 0));
    EXPECT_TRUE(keyRadio(0)->isChecked());
    EXPECT_EQ(find<QLineEdit>(u"answer1"_s)->text(), u"a4"_s);

    // Without a key no radio is checked, and the fault stands beside them.
    ASSERT_TRUE(window.model().removeAnswer(0, 0));
    // Checks up to kMaxAnswers, so radios beside hidden answer fields are covered too.
    for (int a = 0; a < BankLimits::kMaxAnswers; ++a)
        EXPECT_FALSE(keyRadio(a)->isChecked()) << a;
    FieldChecksLabel *keyChecks = checksBeside(u"Верен отговор"_s);
    // The missing key is a fault at place {Key, 0}, and the label beside the radios shows exactly
    // those faults.
    ASSERT_FALSE(window.model().faultsAt({ Field::Key, 0 }).isEmpty());
    EXPECT_EQ(keyChecks->checks().faults, window.model().faultsAt({ Field::Key, 0 }));
}

TEST_F(EditorWindowTest, ClickingARadioChoosesTheKeyAndUndoBringsItBack)
{
    // Clicks six pixels from the left edge, halfway down, where the radio's round mark is drawn,
    // not at the widget's centre.
    QTest::mouseClick(keyRadio(2), Qt::LeftButton, {}, QPoint(6, keyRadio(2)->height() / 2));
    // Choosing the third radio sets the key to answer 2, counted from zero.
    EXPECT_EQ(window.model().question(0).key, 2);
    EXPECT_TRUE(action(u"undo"_s)->text().contains(u"Верен отговор на въпрос №1"_s));

    // Undo brings back key 1, and the radios follow the model both ways.
    action(u"undo"_s)->trigger();
    EXPECT_EQ(window.model().question(0).key, 1);
    EXPECT_TRUE(keyRadio(1)->isChecked());
    EXPECT_FALSE(keyRadio(2)->isChecked());
}

// The teacher stays in answer 3 while another question comes into the
// fields around her (the test opened again, an undo): the answer commands
// still act on answer 3, as their names say.
TEST_F(EditorWindowTest, TheAnswerCommandsFollowTheAnswerWithTheFocusWhenTheQuestionChanges)
{
    auto *third = find<QLineEdit>(u"answer3"_s);
    // Puts the focus in the third answer field by clicking it, as a teacher would.
    QTest::mouseClick(third, Qt::LeftButton);
    ASSERT_TRUE(third->hasFocus());
    // Shows another question and then the first one again, while the focus stays in the same
    // field.
    window.showQuestion(2);
    window.showQuestion(0);
    ASSERT_TRUE(third->hasFocus());
    auto *remove = find<QPushButton>(u"removeAnswer"_s);
    // The remove button names the answer it acts on, so its text holds that answer's number.
    EXPECT_TRUE(remove->text().contains(u'3')) << remove->text().toStdString();

    QTest::mouseClick(remove, Qt::LeftButton);
    // Removing answer 2 leaves a1, a2 and a4. The key stays 1 because the removed answer came
    // after it.
    EXPECT_EQ(window.model().question(0).answers, (QStringList { u"a1"_s, u"a2"_s, u"a4"_s }));
    EXPECT_EQ(window.model().question(0).key, 1);
}

TEST_F(EditorWindowTest, TheButtonsFollowWhatTheModelAllows)
{
    auto *add = find<QPushButton>(u"addAnswer"_s);
    // The add button's enabled state mirrors canInsertAnswer for the shown question.
    EXPECT_EQ(add->isEnabled(), window.model().canInsertAnswer(0));
    // After one click the question holds kMaxAnswers answers, so the fixture's first question has
    // exactly one fewer.
    add->click();
    EXPECT_EQ(window.model().question(0).answers.size(), BankLimits::kMaxAnswers);
    EXPECT_FALSE(window.model().canInsertAnswer(0));
    EXPECT_FALSE(add->isEnabled());
    // Fields beyond the answer count are hidden. The fifth one shows once the answer exists.
    EXPECT_TRUE(find<QLineEdit>(u"answer5"_s)->isVisible());
    // Undo takes the answer away again, hides its field and enables the add button.
    action(u"undo"_s)->trigger();
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(find<QLineEdit>(u"answer5"_s)->isVisible());
}

TEST_F(EditorWindowTest, TheListMarksAQuestionWithFaultsAndShowsTheChosenOne)
{
    auto *list = find<QListView>(u"questionList"_s);
    // Row q of the list's model stands for question q, counted from zero.
    const auto row = [list](int q) { return list->model()->index(q, 0); };
    ASSERT_EQ(list->model()->rowCount(), window.model().questionCount());
    EXPECT_FALSE(row(2).data().toString().contains(u"грешки"_s));
    // Empties the first answer of the third question, which gives it one fault.
    ASSERT_TRUE(window.model().setAnswerText(2, 0, QString()));
    // The shown text numbers questions from one and puts the fault count after the number. The
    // accessible text says it in words, with singular "грешка" for one.
    EXPECT_TRUE(row(2).data().toString().startsWith(u"3. (грешки: 1)"_s));
    EXPECT_TRUE(row(2).data(Qt::AccessibleTextRole).toString().startsWith(u"Въпрос 3, 1 грешка: "_s));
    // An edit made through the model brings its question into view and selects its row in the
    // list.
    EXPECT_EQ(window.currentQuestion(), 2);
    EXPECT_EQ(list->currentIndex(), row(2));

    // Selecting a row in the list makes that question current and fills the fields from the model.
    list->setCurrentIndex(row(3));
    EXPECT_EQ(window.currentQuestion(), 3);
    EXPECT_EQ(find<QPlainTextEdit>(u"questionText"_s)->toPlainText(), window.model().question(3).text);
}

TEST_F(EditorWindowTest, TheSwitchesAreTheModels)
{
    // The switches live on the second page.
    find<QTabWidget>(u"pages"_s)->setCurrentIndex(1);
    auto *phrase = find<QCheckBox>(u"switch1"_s);
    EXPECT_EQ(phrase->isChecked(), window.model().isOn(Switch::PhraseMode));
    // One click changes the model; undo changes both back together.
    phrase->click();
    EXPECT_EQ(window.model().isOn(Switch::PhraseMode), phrase->isChecked());
    action(u"undo"_s)->trigger();
    EXPECT_EQ(phrase->isChecked(), window.model().isOn(Switch::PhraseMode));
}

TEST_F(EditorWindowTest, TheTeacherIsToldWhenAFigureWasMadeSmaller)
{
    // Four times the box's width and twice its height, so the picture exceeds the figure box in
    // both directions and must be scaled down.
    QImage photo(QSize(FigureBox::kWidth * 4, FigureBox::kHeight * 2), QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString path = dir.filePath(u"снимка.png"_s);
    ASSERT_TRUE(photo.save(path));

    // Calls the import directly, with no file dialog. The returned value's report must match what
    // the window shows.
    const FigureImport import = window.importFigureFile(path);
    ASSERT_TRUE(import.taken()) << import.fault.toStdString();
    EXPECT_TRUE(import.scaled());
    EXPECT_EQ(find<QLabel>(u"figureReport"_s)->text(), import.report());
    // The figure view shows a pixmap once a picture was taken.
    EXPECT_FALSE(find<QLabel>(u"figureView"_s)->pixmap().isNull());
    // The import is one undoable step on the question, counted from one in the undo text.
    EXPECT_TRUE(action(u"undo"_s)->text().contains(u"Чертеж на въпрос №1"_s));

    // A file that does not exist is refused. Its report replaces the earlier one in the same
    // label.
    const FigureImport refused = window.importFigureFile(dir.filePath(u"няма-такъв.png"_s));
    EXPECT_FALSE(refused.taken());
    EXPECT_EQ(find<QLabel>(u"figureReport"_s)->text(), refused.report());
}

// A message box the teacher answers: the button with this text is pressed
// once the box shows.
void answerNextQuestion(const QString &buttonText)
{
    // A zero-delay timer fires only when the event loop next runs, which is inside the message
    // box's own modal loop. By then the box is the active modal widget. The ASSERT there only
    // leaves the lambda. Button texts are compared with their & mnemonic markers included.
    QTimer::singleShot(0, [buttonText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == buttonText)
                button->click();
        }
    });
}

TEST_F(EditorWindowTest, ClosingWithUnsavedChangesAsksFirst)
{
    ASSERT_TRUE(window.model().setTitle(u"Незапазено"_s));
    // Cancel keeps the window open, and close() reports false.
    answerNextQuestion(u"&Отказ"_s);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());

    // Save writes the bank before closing. The new title is then in bank.json and the model is
    // clean.
    answerNextQuestion(u"&Запази"_s);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.model().isModified());
    EXPECT_TRUE(fileContent(dir.filePath(u"bank.json"_s)).contains(u"Незапазено"_s.toUtf8()));
}

TEST_F(EditorWindowTest, ANewTestAsksAboutUnsavedChanges)
{
    ASSERT_TRUE(window.model().setTitle(u"Незапазено"_s));
    // Don't Save lets the new test replace the open one and leaves the file on disk as it was.
    answerNextQuestion(u"&Не запазвай"_s);
    action(u"newTest"_s)->trigger();
    EXPECT_EQ(window.model().questionCount(), 0);
    EXPECT_TRUE(window.model().folder().isEmpty());
    // The [*] marker lets Qt show the window's modified state in the title.
    EXPECT_TRUE(window.windowTitle().startsWith(u"Нов тест[*]"_s));
    EXPECT_FALSE(fileContent(dir.filePath(u"bank.json"_s)).contains(u"Незапазено"_s.toUtf8()));
}

TEST_F(EditorWindowTest, ThePreviewOpensOnTheTestInMemory)
{
    ASSERT_TRUE(window.model().setTitle(u"Преглед без запазване"_s));
    // The preview is made from the unsaved title in memory, and its quiz window exists at once.
    action(u"preview"_s)->trigger();
    ASSERT_NE(window.preview().quizWindow(), nullptr);
    window.preview().close();
}

QString described(const QWidget *widget)
{
    // Class name, objectName and the "text" property, empty for widgets without one, to tell
    // widgets apart in failure messages.
    return u"%1 „%2“ „%3“"_s.arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
        widget->property("text").toString());
}

// Every control a teacher reaches by Tab says what it is, and Tab leads
// through them all and back to the start, on either page.
TEST_F(EditorWindowTest, EveryControlIsReachedByTabAndNamed)
{
    // Walks page 0 and then page 1, each time starting from the question list.
    for (int page = 0; page < 2; ++page) {
        find<QTabWidget>(u"pages"_s)->setCurrentIndex(page);
        QWidget *start = find<QListView>(u"questionList"_s);
        start->setFocus();
        QSet<QWidget *> reached { start };
        // A limit of 200 steps keeps a Tab cycle that never returns to the start from looping
        // forever. The check after the loop then fails.
        for (int step = 0; step < 200; ++step) {
            // Tab goes to whatever holds the focus now, which moves each step.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start)
                break;
            reached.insert(QApplication::focusWidget());
        }
        EXPECT_EQ(QApplication::focusWidget(), start) << "page " << page;
        // The buttons that move an answer act on the answer last focused,
        // and are enabled as it allows: what Tab met is compared with the
        // controls as they stand after the walk.
        QSet<QWidget *> expected;
        // A widget counts as a Tab stop when it is visible, enabled and accepts Tab focus, and
        // does not hand its focus to a proxy.
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            // A tab widget passes its focus on to its tab bar.
            if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
                && !widget->focusProxy())
                expected.insert(widget);
        }
        // The two sets are compared both ways, so a missed control and an extra stop are each
        // reported by name.
        for (QWidget *widget : expected)
            EXPECT_TRUE(reached.contains(widget)) << "not reached: " << described(widget).toStdString();
        for (QWidget *widget : reached)
            EXPECT_TRUE(expected.contains(widget))
                << "a stop it should not be: " << described(widget).toStdString();
        for (QWidget *widget : reached) {
            // Each stop reached must have an accessible interface with a non-empty name.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << described(widget).toStdString();
        }
    }
}

} // namespace

} // namespace Velt
