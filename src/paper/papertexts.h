// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace Velt {

// Every text that paper shows besides the test's own.
namespace PaperTexts {

// The letter of answer `option` (from 0): A to E, the letters of the
// window's options («Отговор A»), which a pupil also types on the keyboard.
QString answerLetter(int option);

// «A)»: before answer `option` on the pupil's paper.
QString answerLabel(int option);

// «12.»: a position on the pupil's paper and in the key, a question among
// the solutions.
QString number(int fromOne);

QString variantHeading(int variant);
QString nameLabel();
QString classLabel();
QString instructions();
// Before the boxes of a position's letters.
QString answerRowLabel();

QString keysHeading();
QString solutionsHeading();
// Where a question stands on the papers: its positions in each variant.
QString placesOnThePapers(const std::vector<std::vector<int>> &positionsOfEachVariant);
QString rightAnswer(const QString &answer);
// In the key, for a question none of whose answers is its key.
QString noRightAnswer();

// The foot of every page: which paper it is, and its page among the
// paper's, so that sheets that came apart go back in order.
QString pageFoot(const QString &paper, int page, int pages);

// Why a PDF was not written: `why` as writeOutputFile words it.
QString cannotWritePdf(const QString &path, const QString &why);
// A device that would not be painted on, a printer that went away.
QString cannotPaint();

} // namespace PaperTexts

} // namespace Velt
