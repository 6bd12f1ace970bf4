#pragma once

#include "bank/bankfile.h"
#include "bank/banksettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// One question of the test, as a run asks it.
struct Question
{
    QString text;
    QStringList answers;
    // The exact text of the right answer, blanks included.
    QString key;
    // The figure's JPEG, decoded only when it is shown (decodeFigure); empty
    // when the question has no figure.
    QByteArray figureJpeg;
    // What the figure shows, in words; empty when there is no figure.
    QString figureText;
    // The worked solution, one line per row.
    QStringList explanation;
};

// The test compiled into the program. It is built once from a bank file that
// passed checkBank and is only read afterwards.
class QuestionBank
{
public:
    explicit QuestionBank(const BankFile &file);

    const std::vector<Question> &questions() const { return m_questions; }
    const BankSettings &settings() const { return m_settings; }

private:
    std::vector<Question> m_questions;
    BankSettings m_settings;
};

// What an answer must be to count as right: the key character for character,
// without folding case, trimming blanks or normalising anything.
inline bool matchesKey(const QString &answer, const QString &key)
{
    return answer == key;
}
