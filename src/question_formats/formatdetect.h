// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_formats/questionimport.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Velt {

// Which of the formats a file is written in, or why it is none of them.
struct FormatGuess
{
    std::optional<QuestionFormat> format;
    QString fault;
};

// Tells the format by the content: Moodle XML begins with its declaration,
// <quiz> or a comment, or any other tag unless GIFT's marks make it a GIFT
// question that begins in HTML; Aiken has its "ANSWER:" lines after lines
// of answers; GIFT has its braces, "::title::" or "$CATEGORY:". Only when a
// text would fit GIFT and Aiken alike, or neither, does a ".gift" extension
// decide. A file that holds bytes no text holds is named by what it most
// likely is (a picture, a Word document), and one named ".xml" that is no
// XML is told so.
FormatGuess detectQuestionFormat(const QByteArray &bytes, const QString &fileName);

} // namespace Velt
