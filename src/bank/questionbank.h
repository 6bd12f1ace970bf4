// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "bank/banksettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace Velt {

// One question of the test, as a run asks it.
struct Question
{
    QString text;
    QStringList answers;
    // The exact text of the right answer, blanks included.
    QString key;
    // The figure's file in the bank's folder; empty when the question has no
    // figure. The bank compiled into the program holds only the name: the
    // file is read and decoded when the figure is first shown (FigureCache).
    QString figureFile;
    // The figure's bytes, where the bank was read with them: a folder the
    // build checked, or a test's bank in memory.
    QByteArray figureBytes;
    // What the figure shows, in words; empty when there is no figure.
    QString figureText;
    // The worked solution, one line per row.
    QStringList explanation;

    bool hasFigure() const { return !figureFile.isEmpty() || !figureBytes.isEmpty(); }
};

// The test compiled into the program. It is built once from a bank file that
// passed checkBank and is only read afterwards.
class QuestionBank
{
public:
    // `folder` is where the figure files lie, for a question that holds
    // only its figure's name; none for a bank whose figures are all in
    // memory.
    QuestionBank(const BankFile &file, const QString &folder);

    const std::vector<Question> &questions() const { return m_questions; }
    const BankSettings &settings() const { return m_settings; }
    const QString &folder() const { return m_folder; }

private:
    std::vector<Question> m_questions;
    BankSettings m_settings;
    QString m_folder;
};

// What an answer must be to count as right: the key character for character,
// without folding case, trimming blanks or normalising anything.
inline bool matchesKey(const QString &answer, const QString &key)
{
    return answer == key;
}

} // namespace Velt
