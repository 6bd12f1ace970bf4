// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/editorchecks.h"

#include "bank/banklimits.h"
#include "bank/banksettings.h"
#include "quiz_session/titlefit.h"
#include "run/questionorder.h"

namespace Velt {

// Cached checks are reused per question and for the test as a whole. The faults come in a fixed
// order: the figure faults of all questions, then the test's, then the questions' own, then the
// title's.
DocumentChecks DocumentChecker::check(const EditorDocument &document)
{
    const int count = static_cast<int>(document.questions.size());
    const bool phraseMode = readSettings(document.settings).phraseMode;
    // Resizing keeps the entries already cached for earlier positions. A question moved to another
    // position fails the comparison in questionChecks and is checked again.
    m_questions.resize(document.questions.size());
    DocumentChecks checks;
    QList<BankFault> questionFaults;
    for (int q = 0; q < count; ++q) {
        // This reference into m_questions holds through the loop because nothing resizes the
        // vector inside it.
        const CheckedQuestion &checked = questionChecks(document.questions.at(q), q, phraseMode);
        checks.faults += checked.figureFaults;
        questionFaults += checked.faults;
        checks.warnings += checked.warnings;
    }
    const CheckedTest &test = testChecks(document);
    checks.faults += test.faults;
    checks.faults += questionFaults;
    checks.faults += test.titleFaults;
    checks.warnings += test.warnings;
    return checks;
}

const DocumentChecker::CheckedQuestion &DocumentChecker::questionChecks(
    const EditorQuestion &question, int q, bool phraseMode)
{
    CheckedQuestion &checked = m_questions.at(static_cast<std::size_t>(q));
    // A cached entry is used only when the question and the phrase mode are both equal to those it
    // was checked with.
    if (checked.done && checked.phraseMode == phraseMode && checked.question == question)
        return checked;
    checked.done = true;
    checked.question = question;
    checked.phraseMode = phraseMode;
    checked.figureFaults.clear();
    const EditorFigure &figure = question.figure;
    // A figure fault is reported only while a file is named.
    if (!figure.fileName.isEmpty() && !figure.fault.isEmpty())
        checked.figureFaults.append(
            { { BankPlace::Field::Figure, q, -1 }, figureFault(q, figure.fileName, figure.fault) });
    const BankQuestion bank = bankQuestion(question);
    checked.faults = placedQuestionFaults(bank, q, phraseMode);
    checked.warnings = placedQuestionWarnings(bank, q);
    return checked;
}

const DocumentChecker::CheckedTest &DocumentChecker::testChecks(const EditorDocument &document)
{
    const int count = static_cast<int>(document.questions.size());
    // The test's checks depend only on the number of questions, the settings and the note.
    if (m_test.questions == count && m_test.settings == document.settings && m_test.note == document.note)
        return m_test;
    m_test.settings = document.settings;
    m_test.note = document.note;
    m_test.questions = count;
    // The checks of the test as a whole count its questions but read none.
    BankFile bank { document.settings, document.note, std::vector<BankQuestion>(document.questions.size()) };
    m_test.faults = placedTestFaults(bank);
    m_test.titleFaults.clear();
    for (const QString &fault : checkTitleFits(bank))
        m_test.titleFaults.append({ { BankPlace::Field::Settings, -1, SettingsRow::kTitle }, fault });
    m_test.warnings.clear();
    // With 3 questions the warning is asked for only if 3 lies between kMinRunQuestions and
    // kMaxRunQuestions.
    const int positions = runQuestionCount(bank);
    const QString order
        = positions >= BankLimits::kMinRunQuestions && positions <= BankLimits::kMaxRunQuestions
        ? singleOrderWarning(positions)
        : QString();
    // The warning's first character is upper-cased so that it starts a message of its own.
    if (!order.isEmpty())
        m_test.warnings.append({ {}, order.front().toUpper() + order.mid(1) });
    return m_test;
}

} // namespace Velt
