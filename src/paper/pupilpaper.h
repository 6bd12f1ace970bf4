// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/paperblock.h"

#include <vector>

class QPaintDevice;

namespace Velt {

class PaperFigures;
class QuestionBank;
struct PaperStyle;
struct PaperVariant;

// The pupil's paper of variant `number` (from 1): the test's title, the
// variant, a line for name and class, then each position with its number,
// its question, its figure, its lettered answers and a row of boxes to mark
// the answer in.
std::vector<PaperBlock> pupilPaper(const QuestionBank &bank, const PaperFigures &figures,
    const PaperVariant &variant, int number, const PaperStyle &style, const QPaintDevice &device);

} // namespace Velt
