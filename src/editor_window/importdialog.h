// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor_model/importchoice.h"
#include "question_formats/questionimport.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;

namespace Velt {

// What a question file gave, shown before any of it comes into the test: the
// questions that can come, each with a check box, how many more the test
// takes, the questions that cannot come with why, and what the ones that can
// lose on the way. Which are checked and whether they may come is
// ImportChoice's; the dialog shows it and passes the teacher's keys and
// clicks on.
class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    // `room`: how many more questions the test takes.
    ImportDialog(const QString &path, const QuestionImport &read, int room, QWidget *parent = nullptr);

    // The checked questions, in the file's order.
    std::vector<BankQuestion> chosenQuestions() const;

private:
    void addQuestionList(QVBoxLayout *layout);
    void addNoteList(
        QVBoxLayout *layout, const QString &label, const QString &name, const std::vector<ImportNote> &notes);
    void itemToggled(QListWidgetItem *item);
    void setEveryChecked(bool checked);
    void refresh();

    std::vector<BankQuestion> m_offered;
    ImportChoice m_choice;
    QListWidget *m_questions = nullptr;
    QLabel *m_room = nullptr;
    QLabel *m_refusal = nullptr;
    QPushButton *m_bringIn = nullptr;
};

} // namespace Velt
