// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor_model/editordocument.h"

#include <QMimeData>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Velt {

// The type under which the editor carries copied questions from one test to
// another, in one run or between two.
QString questionsMimeType();

// Questions copied or dragged: every field under questionsMimeType(), the
// figures' bytes included, and their texts and answers as plain text for a
// word processor.
std::unique_ptr<QMimeData> questionsMimeData(const std::vector<EditorQuestion> &questions);

// The questions that mime data carries under questionsMimeType(), as they
// were copied: each figure under the name it had in its own test and without
// a fault, which the test it is pasted into gives it. Nothing when the data
// carries no questions, or carries what the editor would not have written:
// malformed or of the wrong kinds, more questions than a test may have, a
// figure larger than a test's figure may be, or more text than bank.json may
// hold. The size is looked at before anything is read.
std::optional<std::vector<EditorQuestion>> questionsFromMimeData(const QMimeData &mime);

} // namespace Velt
