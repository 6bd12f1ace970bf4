// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/paperblock.h"

#include <vector>

class QPaintDevice;

namespace Velt {

class QuestionBank;
struct PaperStyle;
struct PaperVariant;

// For the teacher, after the pupils' papers: the key of each variant, every
// position with the letter of its right answer and the answer itself.
std::vector<PaperBlock> keyPaper(const QuestionBank &bank, const std::vector<PaperVariant> &variants,
    const PaperStyle &style, const QPaintDevice &device);

// Each question's worked solution once, in the bank's order, with where the
// question stands in each variant and its right answer.
std::vector<PaperBlock> solutionsPaper(const QuestionBank &bank, const std::vector<PaperVariant> &variants,
    const PaperStyle &style, const QPaintDevice &device);

} // namespace Velt
