// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "question_formats/embeddedpicture.h"
#include "question_formats/questionimport.h"
#include "question_formats/richtext.h"

#include <QString>

#include <optional>
#include <vector>

namespace Velt {

struct ChoiceAnswer
{
    RichText text;
    // The share of the question's marks the answer gives, in percent.
    double fraction = 0;
};

// A multiple-choice question as a file gives it, before it is judged.
struct ChoiceDraft
{
    RichText text;
    std::vector<ChoiceAnswer> answers;
    RichText generalFeedback;
    // The files the question's text carries (Moodle XML only).
    std::vector<EmbeddedFile> files;
};

// A question of the test made of a draft, or why the draft makes none.
struct ChoiceTake
{
    std::optional<BankQuestion> question;
    QString reason;
};

// What a question that came in leaves behind when its answers have feedback
// of their own.
extern const QString kAnswerFeedbackLeftOut;

// Whether the import holds ImportLimits::kMaxQuestions questions, taken
// and listed, and so the file is read no further; the first time, that is
// listed too.
bool importFull(QuestionImport &import);

// A question comes in whole when it has two to five answers, one of them
// giving all the marks and the rest none, at most one picture, in its text
// and carried in the file, and no text longer than a test's. The key is the
// right answer's text, the general feedback's lines are the explanation and
// the picture's words its alt text. An answer left blank is no answer, as in
// Moodle. What is cheap to judge is judged before any HTML is read, so that
// a question of thousands of answers is turned away at once.
ChoiceTake takeChoice(const ChoiceDraft &draft);

} // namespace Velt
