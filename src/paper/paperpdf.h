// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/paperoptions.h"

#include <QString>

namespace Velt {

class QuestionBank;
class RandomSource;

// Writes the test on paper (paintPaper) as a PDF at `path`, whole or not at
// all: what stood there is replaced only once the whole PDF is written
// (writeOutputFile), and a folder, a link or a device there is refused and
// left as it was. Returns why nothing was written, in Bulgarian, or an empty
// text.
QString writePaperPdf(
    const QuestionBank &bank, const PaperOptions &options, RandomSource &random, const QString &path);

} // namespace Velt
