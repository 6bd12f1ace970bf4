// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/questionbank.h"

namespace Velt {

// Copies each stored question in the bank's order; a question with no key gets an empty key, which
// matchesKey equals only to an empty answer.
QuestionBank::QuestionBank(const BankFile &file, const QString &folder)
    : m_settings(readSettings(file.settings))
    , m_folder(folder)
{
    m_questions.reserve(file.questions.size());
    for (const BankQuestion &stored : file.questions) {
        Question question { stored.text, stored.answers, stored.key.value_or(QString()), stored.figureFile,
            stored.figureBytes, stored.figureText, stored.explanation };
        // A figure text is kept only when the question has a figure file or bytes, so figureText
        // is empty whenever hasFigure is false.
        if (!question.hasFigure())
            question.figureText.clear();
        m_questions.push_back(std::move(question));
    }
}

} // namespace Velt
