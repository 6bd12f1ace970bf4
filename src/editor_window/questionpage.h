// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankcheck.h"
#include "bank/banklimits.h"
#include "editor_model/editorfigure.h"

#include <QWidget>

#include <array>

class QBoxLayout;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace Velt {

class CheckedFields;
class EditorModel;
class FigureDropBox;

// The page of one question: its text, its answers with the key among them,
// its figure and its worked solution. Every field shows what the model holds
// and nothing else: an edit goes to the model, and a field whose edit the
// model refused shows the model's text again at once.
class QuestionPage : public QWidget
{
    Q_OBJECT

public:
    QuestionPage(EditorModel &model, CheckedFields &checkedFields, QWidget *parent = nullptr);

    // The question shown, -1 for none; its first answer becomes current.
    void showQuestion(int q);
    int question() const { return m_question; }
    // Shows the question again as the model holds it now.
    void refresh();
    // The answer the answer buttons act on: the last one focused.
    int currentAnswer() const { return m_currentAnswer; }

    // Brings in a picture as the figure and tells the teacher beside the
    // figure what became of it.
    FigureImport importFigureFile(const QString &path);

signals:
    // Something the teacher should hear and read at once: a key chosen, an
    // answer's removal that took the key with it, a figure brought in.
    void told(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct AnswerRow
    {
        QLabel *label = nullptr;
        QLineEdit *text = nullptr;
        QRadioButton *key = nullptr;
    };

    QWidget *createTextAndAnswers(CheckedFields &checkedFields);
    QWidget *createFigureAndSolution(CheckedFields &checkedFields);
    // A text field of the question with its checks, passing the teacher's
    // typing to the model's setter.
    struct TextBox
    {
        QString objectName;
        QString label;
        QString accessibleName;
        BankPlace::Field field;
        int rows;
        bool (EditorModel::*set)(int q, const QString &text);
    };
    QPlainTextEdit *addTextBox(CheckedFields &checkedFields, QBoxLayout *layout, const TextBox &box);
    void setCurrentAnswer(int a);
    // The answer whose field or key mark `widget` is; -1 for none.
    int answerOf(const QWidget *widget) const;
    void refreshButtons();
    // Takes an edit's outcome: a refused edit shows the model's text again.
    void taken(bool accepted);
    void chooseKey(int a);
    void moveKey(int by);
    void addAnswer();
    void removeAnswer();
    void importFigure();
    int answerCount() const;

    EditorModel &m_model;
    int m_question = -1;
    int m_currentAnswer = 0;
    // Set while the page shows the model, so that showing a text is not
    // taken for the teacher's typing.
    bool m_showing = false;

    QPlainTextEdit *m_questionText = nullptr;
    std::array<AnswerRow, BankLimits::kMaxAnswers> m_answers {};
    QButtonGroup *m_keyGroup = nullptr;
    QPushButton *m_addAnswer = nullptr;
    QPushButton *m_removeAnswer = nullptr;
    QPushButton *m_answerUp = nullptr;
    QPushButton *m_answerDown = nullptr;
    FigureDropBox *m_figureView = nullptr;
    QLabel *m_figureReport = nullptr;
    QPushButton *m_importFigure = nullptr;
    QPushButton *m_removeFigure = nullptr;
    QPlainTextEdit *m_figureText = nullptr;
    QPlainTextEdit *m_explanation = nullptr;
};

} // namespace Velt
