#include "bank/questionbank.h"

QuestionBank::QuestionBank(const BankFile &file)
    : m_settings(readSettings(file.settings))
{
    m_questions.reserve(file.questions.size());
    for (const BankQuestion &stored : file.questions)
        m_questions.push_back({ stored.text, stored.answers, stored.key.value_or(QString()), stored.figureJpeg,
            stored.figureJpeg.isEmpty() ? QString() : stored.figureText, stored.explanation });
}
