// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "editor_model/editordocument.h"
#include "editor_model/editormodel.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

namespace Velt {

// What a failed comparison shows of a document: bank.json as it would be
// saved, with each key's index and each figure's bytes and fault.
void PrintTo(const EditorDocument &document, std::ostream *out);
void PrintTo(const DocumentChange &change, std::ostream *out);
void PrintTo(const BankPlace &place, std::ostream *out);

namespace EditorFixture {

// A small test: four questions with the answers "a1" to "a4" and the key on
// "a2", the title "Тест" and every switch off; question 2 has a figure (figure.jpg, drawn within the figure
// box) with its text, and every question has two lines of explanation.
BankFile smallBank();

// The question index of the figure in smallBank.
inline constexpr int kFigureQuestion = 1;

// A bank written into a folder of its own, figures and all, as bankwriter
// writes it, and an editor with it open.
class OpenTest
{
public:
    explicit OpenTest(const BankFile &bank = smallBank());
    QString folder() const { return m_dir.path(); }
    EditorModel model;
    EditorModel::Opened opened;

private:
    QTemporaryDir m_dir;
};

void writeFile(const QString &path, const QByteArray &bytes);

} // namespace EditorFixture

} // namespace Velt
