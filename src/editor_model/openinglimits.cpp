// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/openinglimits.h"

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// In characters as a teacher counts them, looked at only when the UTF-16
// units, never fewer, are already too many.
qsizetype tooLong(const QString &text)
{
    // The UTF-16 size is never below the count of code points, so a text within the limit in units
    // needs no conversion. Past it, toUcs4 counts each surrogate pair as one character.
    if (text.size() <= OpeningLimits::kMaxTextLength)
        return 0;
    const qsizetype characters = text.toUcs4().size();
    return characters > OpeningLimits::kMaxTextLength ? characters : 0;
}

QString longestTooLong(const QStringList &texts)
{
    // A zero from tooLong means the text is within bounds. The maximum therefore names the longest
    // text over the limit, and an overall zero means no text is over it.
    qsizetype longest = 0;
    for (const QString &text : texts)
        longest = std::max(longest, tooLong(text));
    if (longest == 0)
        return QString();
    return u"има текст от %1 знака, а редакторът отваря текстове от най-много %2 (програмата за ученика "
           "иска до %3)"_s.arg(longest)
               .arg(OpeningLimits::kMaxTextLength)
               .arg(BankLimits::kMaxTextLength);
}

void checkLines(const QString &what, const QStringList &lines, QStringList &faults)
{
    // The line count and the longest line are checked separately, so one field can add two faults.
    if (lines.size() > OpeningLimits::kMaxLines)
        faults << u"%1 има %2 реда, а редакторът отваря най-много %3."_s.arg(what)
                      .arg(lines.size())
                      .arg(OpeningLimits::kMaxLines);
    const QString length = longestTooLong(lines);
    if (!length.isEmpty())
        faults << u"%1 %2."_s.arg(what, length);
}

void checkQuestion(const BankQuestion &question, int q, QStringList &faults)
{
    const QString label = questionLabel(q);
    // Only the upper bound is checked here; too few answers do not stop the editor from opening
    // the test.
    if (question.answers.size() > OpeningLimits::kMaxAnswers)
        faults << u"%1 има %2 отговора, а редакторът отваря въпрос с най-много %3 (програмата за ученика "
                  "иска от %4 до %5)."_s.arg(label)
                      .arg(question.answers.size())
                      .arg(OpeningLimits::kMaxAnswers)
                      .arg(BankLimits::kMinAnswers)
                      .arg(BankLimits::kMaxAnswers);
    if (question.explanation.size() > OpeningLimits::kMaxLines)
        faults << u"Решението на %1 има %2 реда, а редакторът отваря най-много %3."_s.arg(label.toLower())
                      .arg(question.explanation.size())
                      .arg(OpeningLimits::kMaxLines);
    // A missing key contributes an empty string. The text, key, figure text, every answer and
    // every solution line are checked together, and only the longest one over the limit is
    // reported.
    const QString length
        = longestTooLong(QStringList { question.text, question.key.value_or(QString()), question.figureText }
            + question.answers + question.explanation);
    if (!length.isEmpty())
        faults << u"%1 %2."_s.arg(label, length);
}

} // namespace

QStringList openingFaults(const BankFile &bank)
{
    QStringList faults;
    const auto questions = static_cast<qsizetype>(bank.questions.size());
    // Too many questions ends the check at once with this single fault, so the per-question loop
    // never walks an oversized list.
    if (questions > OpeningLimits::kMaxQuestions) {
        faults << u"Тестът има %1 въпроса, а редакторът отваря тест с най-много %2 (програмата за ученика "
                  "иска от %3 до %4)."_s.arg(questions)
                      .arg(OpeningLimits::kMaxQuestions)
                      .arg(BankLimits::kMinRunQuestions)
                      .arg(BankLimits::kMaxRunQuestions);
        return faults;
    }
    // Settings and note are checked before the questions, so their faults come first in the list.
    checkLines(u"Настройките"_s, bank.settings, faults);
    checkLines(u"Бележката"_s, bank.note, faults);
    for (int q = 0; q < static_cast<int>(questions); ++q)
        checkQuestion(bank.questions.at(static_cast<std::size_t>(q)), q, faults);
    return faults;
}

} // namespace Velt
