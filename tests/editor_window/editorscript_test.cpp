// SPDX-License-Identifier: GPL-3.0-or-later
// Random scripts of a teacher's edits made through the window with real
// keys and clicks, on a new test and on one that exists. After every step
// the fields show what the model holds and the model holds what the teacher
// did; after every save the file holds it too. What the teacher did is kept
// beside the window (the shadow), with a copy of it for every step of undo.
// At the end the teacher mends every fault through the window, and the
// program exported of the test carries exactly what the model holds.
#include "bank/bankfile.h"
#include "bank/banklimits.h"
#include "bank/bankloader.h"
#include "bank/bankwriter.h"
#include "bank/figure/bankfigure.h"
#include "editor_model/draftexport.h"
#include "editor_window/carriedprogram.h"
#include "editor_window/editorwindow.h"
#include "pupil_export/resourcetree.h"
#include "quiz_session/figurecache.h"
#include "support/editorfixture.h"
#include "support/filecontent.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// What the teacher made of a question, as she sees it.
struct ShadowQuestion
{
    QString text;
    QStringList answers;
    int key = EditorQuestion::kNoKey;
    bool hasFigure = false;
};
using Shadow = std::vector<ShadowQuestion>;

std::string describe(const Shadow &shadow)
{
    std::string said;
    for (const ShadowQuestion &q : shadow)
        said += "[" + q.text.toStdString() + " | " + q.answers.join(u" / "_s).toStdString() + " | key "
            + std::to_string(q.key) + (q.hasFigure ? " | figure" : "") + "] ";
    return said;
}

Shadow shadowOf(const EditorModel &model)
{
    Shadow shadow;
    for (int q = 0; q < model.questionCount(); ++q) {
        const EditorQuestion &question = model.question(q);
        shadow.push_back({ question.text, question.answers, question.key, !question.figure.bytes.isEmpty() });
    }
    return shadow;
}

bool operator==(const ShadowQuestion &a, const ShadowQuestion &b)
{
    return a.text == b.text && a.answers == b.answers && a.key == b.key && a.hasFigure == b.hasFigure;
}

// Answers the folder dialog that opens next by choosing `folder`.
void chooseInTheNextFolderDialog(const QString &folder)
{
    QTimer::singleShot(0, [folder] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // As the teacher does: the folder's path typed, then Enter.
        auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        ASSERT_NE(name, nullptr);
        name->setText(folder);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

const QStringList kWords { u"ъгъл"_s, u"триъгълник"_s, u"Колко"_s, u"градуса"_s, u"е"_s, u"α"_s, u"90°"_s,
    u"AB"_s, u"x"_s, u"съседен"_s };

class EditorScript : public ::testing::TestWithParam<std::tuple<bool, unsigned>>
{
protected:
    void SetUp() override
    {
        const auto [existing, seed] = GetParam();
        m_random.seed(seed);
        if (existing) {
            ASSERT_TRUE(writeBankFolder(EditorFixture::smallBank(), m_dir.path()).isEmpty());
        }
        ASSERT_TRUE(m_window.openFolder(m_dir.path()));
        m_folder = m_dir.path();
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_shadow = shadowOf(m_window.model());
        m_steps[0] = m_shadow;
        QImage picture(QSize(300, 200), QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(m_picture.filePath(u"чертеж 1.png"_s)));
    }
    void TearDown() override { m_window.model().undoStack()->setClean(); }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    QString words()
    {
        QStringList chosen;
        for (int n = 1 + pick(3); n > 0; --n)
            chosen << kWords.at(pick(static_cast<int>(kWords.size())));
        return chosen.join(u' ');
    }
    template<typename Widget> Widget *find(const QString &name) { return m_window.findChild<Widget *>(name); }
    int current() const { return m_window.currentQuestion(); }
    QStringList m_log;

    void typeOver(QWidget *field, const QString &text)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(character.toUpper().unicode()),
                QString(character), Qt::NoModifier);
    }
    bool clickIfEnabled(const QString &name)
    {
        auto *button = find<QPushButton>(name);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    ShadowQuestion &shown() { return m_shadow.at(static_cast<std::size_t>(current())); }

    // One random step; false when it made no sense here (nothing shown).
    void step()
    {
        const int undoIndex = m_window.model().undoStack()->index();
        const bool has = current() >= 0;
        switch (pick(13)) {
        case 0:
            if (has) {
                const QString text = words();
                m_log.append(u"text „%1“"_s.arg(text));
                typeOver(find<QPlainTextEdit>(u"questionText"_s), text);
                shown().text = text;
            }
            break;
        case 1:
            if (has) {
                const int a = pick(static_cast<int>(shown().answers.size()));
                const QString text = words();
                m_log.append(u"answer %1 „%2“"_s.arg(a + 1).arg(text));
                typeOver(find<QLineEdit>(u"answer%1"_s.arg(a + 1)), text);
                shown().answers[a] = text;
            }
            break;
        case 2:
            if (has) {
                const int a = pick(static_cast<int>(shown().answers.size()));
                m_log.append(u"key %1 by click"_s.arg(a + 1));
                auto *radio = find<QRadioButton>(u"key%1"_s.arg(a + 1));
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
                shown().key = a;
            }
            break;
        case 3:
            if (has) {
                m_log.append(u"key by Down"_s);
                const int count = static_cast<int>(shown().answers.size());
                const int tabStop = shown().key >= 0 ? shown().key : 0;
                auto *radio = find<QRadioButton>(u"key%1"_s.arg(tabStop + 1));
                radio->setFocus(Qt::TabFocusReason);
                QTest::keyClick(radio, Qt::Key_Down);
                shown().key = shown().key >= 0 ? (shown().key + 1) % count : 0;
            }
            break;
        case 4: {
            const int at = current() + 1;
            m_log.append(u"add question"_s);
            if (clickIfEnabled(u"addQuestion"_s))
                m_shadow.insert(m_shadow.begin() + at, ShadowQuestion { {}, { {}, {} }, -1, false });
            break;
        }
        case 5: {
            const int q = current();
            m_log.append(u"remove question"_s);
            if (clickIfEnabled(u"removeQuestion"_s))
                m_shadow.erase(m_shadow.begin() + q);
            break;
        }
        case 6: {
            const int q = current();
            const bool up = pick(2) == 0;
            m_log.append(up ? u"question up"_s : u"question down"_s);
            if (clickIfEnabled(up ? u"questionUp"_s : u"questionDown"_s))
                std::swap(m_shadow.at(static_cast<std::size_t>(q)),
                    m_shadow.at(static_cast<std::size_t>(up ? q - 1 : q + 1)));
            break;
        }
        case 7:
            if (has) {
                const int a = pick(static_cast<int>(shown().answers.size()));
                const bool add = pick(2) == 0;
                m_log.append(u"%1 answer at %2"_s.arg(add ? u"add"_s : u"remove"_s).arg(a + 1));
                find<QLineEdit>(u"answer%1"_s.arg(a + 1))->setFocus();
                if (add && clickIfEnabled(u"addAnswer"_s)) {
                    shown().answers.insert(a + 1, QString());
                    if (shown().key > a)
                        ++shown().key;
                } else if (!add && clickIfEnabled(u"removeAnswer"_s)) {
                    shown().answers.removeAt(a);
                    shown().key = shown().key == a ? -1 : (shown().key > a ? shown().key - 1 : shown().key);
                }
            }
            break;
        case 8: {
            auto *list = find<QListView>(u"questionList"_s);
            if (list->model()->rowCount() > 0) {
                const int q = pick(list->model()->rowCount());
                m_log.append(u"show question %1"_s.arg(q + 1));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(q, 0)).center());
                EXPECT_EQ(current(), q);
            }
            break;
        }
        case 9:
            if (has) {
                m_log.append(u"drop a figure"_s);
                auto *box = find<QWidget>(u"figureView"_s);
                QMimeData data;
                data.setUrls({ QUrl::fromLocalFile(m_picture.filePath(u"чертеж 1.png"_s)) });
                // As a file manager drops: the box is entered, then dropped on.
                QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(box, &enter);
                EXPECT_TRUE(enter.isAccepted());
                QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(box, &drop);
                shown().hasFigure = true;
            }
            break;
        case 10: {
            const bool undo = pick(2) == 0;
            const auto *stack = m_window.model().undoStack();
            m_log.append(undo ? u"undo"_s : u"redo"_s);
            if (undo ? stack->canUndo() : stack->canRedo()) {
                QTest::keyClick(&m_window, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                m_shadow = m_steps.at(stack->index());
            }
            return;
        }
        case 11: {
            m_log.append(u"save and open again"_s);
            // A new test begun with Ctrl+N has no folder yet: Ctrl+S asks
            // for one, and the teacher chooses a new one.
            const bool asks = m_window.model().folder().isEmpty();
            if (asks) {
                m_folder = m_newFolders.emplace_back(std::make_unique<QTemporaryDir>())->path();
                chooseInTheNextFolderDialog(m_folder);
            }
            QTest::keyClick(&m_window, Qt::Key_S, Qt::ControlModifier);
            if (asks) {
                // A window manager gives the window back its focus when the
                // dialog goes; the test's screen has none.
                m_window.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
            }
            EXPECT_FALSE(m_window.model().isModified());
            EXPECT_EQ(QDir(m_window.model().folder()), QDir(m_folder));
            const BankFileRead saved = readBankFolder(m_folder);
            ASSERT_TRUE(saved.parsed) << saved.faults.join(u'\n').toStdString();
            EXPECT_EQ(saved.file, m_window.model().bankFile());
            ASSERT_TRUE(m_window.openFolder(m_folder));
            // The file names the key by its text: among answers of the same
            // text (a fault of their own) it comes back as the first.
            for (ShadowQuestion &question : m_shadow) {
                if (question.key >= 0)
                    question.key
                        = static_cast<int>(question.answers.indexOf(question.answers.at(question.key)));
            }
            m_steps.clear();
            m_steps[0] = m_shadow;
            return;
        }
        case 12:
            // Only from a saved test, which Ctrl+N does not ask about.
            if (!m_window.model().isModified()) {
                m_log.append(u"new test"_s);
                QTest::keyClick(&m_window, Qt::Key_N, Qt::ControlModifier);
                m_shadow.clear();
                m_steps.clear();
                m_steps[0] = m_shadow;
            }
            return;
        }
        // A step of typing in the same field joins the step before it; the
        // steps that redo would bring back last as long as the stack has them.
        const QUndoStack *stack = m_window.model().undoStack();
        const int index = stack->index();
        for (auto it = m_steps.upper_bound(stack->count()); it != m_steps.end();)
            it = m_steps.erase(it);
        if (index != undoIndex || m_steps.count(index) > 0)
            m_steps[index] = m_shadow;
    }

    // Mends the fault the model names first through its field, as a
    // teacher who reads the checks does; false when the window offers no
    // way to mend it.
    bool mendFirstFault()
    {
        const QList<BankFault> faults = m_window.model().faults();
        if (faults.isEmpty())
            return false;
        const BankPlace &place = faults.constFirst().place;
        auto *pages = find<QTabWidget>(u"pages"_s);
        const auto question = [&](const QString &field) {
            m_window.showQuestion(place.question);
            pages->setCurrentIndex(0);
            return find<QWidget>(field);
        };
        const QString unique = u"%1.%2 %3"_s.arg(place.question + 1).arg(place.row + 1).arg(words());
        switch (place.field) {
        case BankPlace::Field::Bank:
            return clickIfEnabled(u"addQuestion"_s);
        case BankPlace::Field::Settings:
            if (place.row != 3)
                return false;
            pages->setCurrentIndex(1);
            typeOver(find<QWidget>(u"title"_s), u"Тест "_s + words());
            return true;
        case BankPlace::Field::QuestionText:
            typeOver(question(u"questionText"_s), unique);
            return true;
        case BankPlace::Field::Answer:
            if (place.row < 0) {
                question(u"answer1"_s)->setFocus();
                return clickIfEnabled(u"addAnswer"_s);
            }
            typeOver(question(u"answer%1"_s.arg(place.row + 1)), unique);
            return true;
        case BankPlace::Field::Key: {
            auto *radio = static_cast<QRadioButton *>(question(u"key1"_s));
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
            return true;
        }
        case BankPlace::Field::FigureText:
            typeOver(question(u"figureText"_s), u"Чертеж "_s + words());
            return true;
        case BankPlace::Field::Explanation:
            typeOver(question(u"explanation"_s), u"Решение "_s + words());
            return true;
        case BankPlace::Field::Note:
        case BankPlace::Field::Figure:
            return false;
        }
        return false;
    }

    // The program exported of the test in memory carries its questions as
    // the model holds them: texts, answers, key, figure's pixels, solution.
    void expectExportCarriesTheModel()
    {
        const QString player = QStringLiteral(VELT_PLAYER_PATH);
        const QString program = m_picture.filePath(u"програма"_s);
        const BankFile test = m_window.model().bankFile();
        const PupilExport exported = exportTestInMemory(test, player, program);
        ASSERT_TRUE(exported.faults.isEmpty()) << exported.faults.join(u'\n').toStdString();
        const QByteArray tree = carriedBy(fileContent(program), emptySectionAt(fileContent(player)));
        const std::unique_ptr<MountedTree> mounted = MountedTree::mount(tree);
        ASSERT_NE(mounted, nullptr);
        const BankLoad load = loadCompiledBank(mounted->folder());
        ASSERT_NE(load.bank, nullptr) << load.faults.join(u'\n').toStdString();
        const auto &carried = load.bank->questions();
        ASSERT_EQ(static_cast<int>(carried.size()), m_window.model().questionCount());
        FigureCache figures(load.bank->folder(), static_cast<int>(carried.size()));
        for (int q = 0; q < m_window.model().questionCount(); ++q) {
            SCOPED_TRACE(q);
            const EditorQuestion &held = m_window.model().question(q);
            const Question &shipped = carried.at(static_cast<std::size_t>(q));
            EXPECT_EQ(shipped.text, held.text);
            EXPECT_EQ(shipped.answers, held.answers);
            ASSERT_GE(held.key, 0);
            EXPECT_EQ(shipped.key, held.answers.at(held.key));
            EXPECT_EQ(shipped.figureText, held.figureText);
            EXPECT_EQ(shipped.explanation, held.explanation);
            const QImage shown = figures.figure(q, shipped);
            if (held.figure.bytes.isEmpty())
                EXPECT_TRUE(shown.isNull());
            else
                EXPECT_EQ(shown, decodeFigure(held.figure.bytes));
        }
    }

    // The fields show the model, and the model holds what the teacher did.
    void expectAgreement()
    {
        const EditorModel &model = m_window.model();
        EXPECT_EQ(shadowOf(model), m_shadow)
            << "model:  " << describe(shadowOf(model)) << "\nshadow: " << describe(m_shadow);
        auto *list = find<QListView>(u"questionList"_s);
        ASSERT_EQ(list->model()->rowCount(), model.questionCount());
        const int q = current();
        if (q < 0)
            return;
        EXPECT_EQ(list->currentIndex().row(), q);
        const EditorQuestion &question = model.question(q);
        EXPECT_EQ(find<QPlainTextEdit>(u"questionText"_s)->toPlainText(), question.text);
        for (int a = 0; a < BankLimits::kMaxAnswers; ++a) {
            auto *answer = find<QLineEdit>(u"answer%1"_s.arg(a + 1));
            auto *key = find<QRadioButton>(u"key%1"_s.arg(a + 1));
            const bool present = a < question.answers.size();
            EXPECT_EQ(answer->isVisible(), present) << "answer " << a + 1;
            if (present) {
                EXPECT_EQ(answer->text(), question.answers.at(a)) << "answer " << a + 1;
            }
            EXPECT_EQ(key->isChecked(), present && question.key == a) << "key " << a + 1;
        }
        const bool pictured = !find<QLabel>(u"figureView"_s)->pixmap().isNull();
        EXPECT_EQ(pictured, !model.figurePicture(q).isNull());
    }

    QTemporaryDir m_dir;
    // The folder the test is saved in, and those chosen for new tests.
    QString m_folder;
    std::vector<std::unique_ptr<QTemporaryDir>> m_newFolders;
    QTemporaryDir m_picture;
    EditorWindow m_window;
    std::mt19937 m_random;
    Shadow m_shadow;
    // What the teacher had made at each index of the undo stack.
    std::map<int, Shadow> m_steps;
};

TEST_P(EditorScript, TheWindowTheModelAndTheFileAgreeAfterEveryStep)
{
    for (int n = 0; n < 60; ++n) {
        step();
        SCOPED_TRACE(m_log.join(u", "_s).toStdString());
        expectAgreement();
        if (::testing::Test::HasFailure())
            return;
    }
    // Each fault takes a step or two; a fault the window cannot mend ends it.
    for (int mended = 0; mended < 300;) {
        if (!mendFirstFault())
            break;
        ++mended;
    }
    ASSERT_TRUE(m_window.model().canExport()) << m_window.model().exportBlockers().join(u'\n').toStdString();
    expectExportCarriesTheModel();
}

INSTANTIATE_TEST_SUITE_P(Scripts, EditorScript,
    ::testing::Combine(::testing::Bool(), ::testing::Range(1U, 17U)),
    [](const ::testing::TestParamInfo<std::tuple<bool, unsigned>> &info) {
        return std::string(std::get<0>(info.param) ? "Existing" : "New") + "Seed"
            + std::to_string(std::get<1>(info.param));
    });

} // namespace

} // namespace Velt
