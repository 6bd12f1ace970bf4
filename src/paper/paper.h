// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/paperoptions.h"

class QPagedPaintDevice;

namespace Velt {

class QuestionBank;
class RandomSource;

// Lays the test out on A4 pages of `device`: the pupil's paper of each
// variant, then as asked the keys and the worked solutions, each paper
// beginning a page and numbering its own. The variants are runs started
// from `random` in turn. A printer that cannot take the page's margins
// keeps its own, and the paper fits what it has. Returns false when the
// device could not be painted on.
//
// A QPdfWriter or a QPrinter, for a window or a command line alike.
bool paintPaper(
    const QuestionBank &bank, const PaperOptions &options, RandomSource &random, QPagedPaintDevice &device);

} // namespace Velt
