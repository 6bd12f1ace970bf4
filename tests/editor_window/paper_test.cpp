// SPDX-License-Identifier: GPL-3.0-or-later
// The test on paper from the editor's window, as a teacher saves it: the
// options asked, a file chosen, the PDF of the test in memory, read back
// with pdftotext.
#include "bank/bankwriter.h"
#include "editor_window/editorwindow.h"
#include "support/editorfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Answers, one after another, the dialogs a command opens: the paper's
// options with `variants`, the file dialog with `path`, and the message
// box at the end, whose text it keeps.
class DialogAnswers
{
public:
    DialogAnswers(int variants, QString path)
        : m_variants(variants)
        , m_path(std::move(path))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(20);
    }
    QString said;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            said = box->text();
            box->accept();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            auto *name = files->findChild<QLineEdit *>(u"fileNameEdit"_s);
            name->setText(m_path);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto *options = qobject_cast<QDialog *>(modal)) {
            if (auto *variants = options->findChild<QSpinBox *>(u"variants"_s)) {
                variants->setValue(m_variants);
                options->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            }
        }
    }
    int m_variants;
    QString m_path;
    QTimer m_timer;
};

QString pdfText(const QString &path)
{
    QProcess reader;
    reader.start(u"pdftotext"_s, { path, u"-"_s });
    reader.waitForFinished();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

class PaperFromTheWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeBankFolder(EditorFixture::smallBank(), m_test.path()).isEmpty());
        ASSERT_TRUE(window.openFolder(m_test.path()));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { window.model().undoStack()->setClean(); }
    QAction *savePdf() { return window.findChild<QAction *>(u"savePdf"_s); }

    EditorWindow window;
    QTemporaryDir out;

private:
    QTemporaryDir m_test;
};

TEST_F(PaperFromTheWindow, SavesTheTestInMemoryAsAPdfOfTheVariantsAsked)
{
    ASSERT_TRUE(window.model().setTitle(u"Незапазено заглавие"_s));
    const QString path = out.filePath(u"листове за 7 клас.pdf"_s);
    DialogAnswers answers(2, path);
    ASSERT_NE(savePdf(), nullptr);
    ASSERT_TRUE(savePdf()->isEnabled());
    savePdf()->trigger();
    ASSERT_TRUE(QFileInfo(path).isFile()) << answers.said.toStdString();
    EXPECT_EQ(answers.said, u"Листовете на теста са записани в „%1“."_s.arg(path));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(u"Незапазено заглавие"_s));
    EXPECT_TRUE(text.contains(u"Вариант 2"_s));
    EXPECT_FALSE(text.contains(u"Вариант 3"_s));
    for (const BankQuestion &question : window.model().bankFile().questions)
        EXPECT_TRUE(text.contains(question.text.section(u'\n', 0, 0).left(20)))
            << question.text.toStdString();
}

// A test with a fault goes on paper no more than into a program: the
// command is greyed, and its key says why.
TEST_F(PaperFromTheWindow, ATestWithAFaultIsNotPrintedAndTheKeySaysWhy)
{
    ASSERT_TRUE(window.model().setQuestionText(0, QString()));
    EXPECT_FALSE(savePdf()->isEnabled());
    const QString path = out.filePath(u"листове.pdf"_s);
    DialogAnswers answers(1, path);
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(answers.said.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace

} // namespace Velt
