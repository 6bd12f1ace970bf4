// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankcheck.h"
#include "editor_model/editordocument.h"

#include <QList>

#include <vector>

namespace Velt {

struct DocumentChecks
{
    // What keeps the test from being exported: what the build would refuse
    // in it, each beside its field.
    QList<BankFault> faults;
    // What the build would only warn of.
    QList<BankFault> warnings;
};

// Checks a document as the build checks the saved test, in the order the
// build reports: the figures' faults, checkBank's, and the title's fit,
// which is measured in the window's font (installWindowFont). It checks
// again after every edit, and takes the checks of each question the edit
// left as it was, and of the settings and note likewise, from the time
// before: a letter typed costs the checks of its own question, however
// large the rest of the test.
class DocumentChecker
{
public:
    DocumentChecks check(const EditorDocument &document);

private:
    struct CheckedQuestion
    {
        bool done = false;
        EditorQuestion question;
        bool phraseMode = false;
        QList<BankFault> figureFaults;
        QList<BankFault> faults;
        QList<BankFault> warnings;
    };
    struct CheckedTest
    {
        QStringList settings;
        QStringList note;
        int questions = -1;
        QList<BankFault> faults;
        QList<BankFault> titleFaults;
        QList<BankFault> warnings;
    };

    const CheckedQuestion &questionChecks(const EditorQuestion &question, int q, bool phraseMode);
    const CheckedTest &testChecks(const EditorDocument &document);

    std::vector<CheckedQuestion> m_questions;
    CheckedTest m_test;
};

} // namespace Velt
