// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/questionbank.h"
#include "run/permutations.h"

#include <QString>

#include <optional>
#include <vector>

namespace Velt {

enum class Verdict {
    Unanswered,
    Wrong,
    Right,
};

// What a run has recorded about one position.
struct PositionRecord
{
    // The option last chosen here, 0 to 4.
    std::optional<int> chosenOption;
    // Never returns to Unanswered once the position has an answer.
    Verdict verdict = Verdict::Unanswered;
    // The option whose answer equals the key, worked out when the position
    // is first shown; none when no shown answer equals it.
    std::optional<int> correctOption;
};

// The state of one run, from the run start to the end of the program.
struct RunState
{
    // The run's questions: the bank's, and with the guessing check a copy of
    // question 0 as the last one.
    std::vector<Question> questions;
    int orderStep = 0;
    // The question index shown at each position.
    std::vector<int> questionOrder;
    // The answer order of each question, by question index, not by position.
    std::vector<AnswerOrder> answerOrders;
    std::vector<PositionRecord> positions;

    // The answers last chosen for question 0 and for the last question, which
    // the guessing verdict compares. They start as placeholders that no
    // answer text of the shipped test equals.
    QString firstCopyAnswer = QStringLiteral("Pyrwi");
    QString lastCopyAnswer = QStringLiteral("Posleden");

    int currentPos = 0;
    int answeredCount = 0;
    // Unset until the first answer of the run.
    std::optional<int> lastOption;

    int questionCount() const { return static_cast<int>(questions.size()); }
    int questionAt(int position) const { return questionOrder.at(static_cast<std::size_t>(position)); }
    const Question &question(int q) const { return questions.at(static_cast<std::size_t>(q)); }
    PositionRecord &position(int p) { return positions.at(static_cast<std::size_t>(p)); }
    const PositionRecord &position(int p) const { return positions.at(static_cast<std::size_t>(p)); }
};

} // namespace Velt
