// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/editorchecks.h"

#include "bank/banklimits.h"
#include "bank/banksettings.h"
#include "quiz_session/titlefit.h"
#include "run/questionorder.h"

namespace Velt {

DocumentChecks checkDocument(const EditorDocument &document)
{
    DocumentChecks checks;
    for (int q = 0; q < static_cast<int>(document.questions.size()); ++q) {
        const EditorFigure &figure = document.questions.at(q).figure;
        if (!figure.fileName.isEmpty() && !figure.fault.isEmpty())
            checks.faults.append(
                { { BankPlace::Field::Figure, q, -1 }, figureFault(q, figure.fileName, figure.fault) });
    }
    const BankFile bank = bankFromDocument(document);
    checks.faults += placedBankFaults(bank);
    for (const QString &fault : checkTitleFits(bank))
        checks.faults.append({ { BankPlace::Field::Settings, -1, SettingsRow::kTitle }, fault });

    checks.warnings = placedBankWarnings(bank);
    const int positions = runQuestionCount(bank);
    const QString order
        = positions >= BankLimits::kMinRunQuestions && positions <= BankLimits::kMaxRunQuestions
        ? singleOrderWarning(positions)
        : QString();
    if (!order.isEmpty())
        checks.warnings.append({ {}, order.front().toUpper() + order.mid(1) });
    return checks;
}

} // namespace Velt
