// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace Velt {

// velt-editor --pdf FOLDER OUT.pdf [--variants N] [--large]: the test in
// FOLDER on paper, as a PDF (writePaperPdf), for scripts and for a teacher
// without a printer at hand. Faults go to stderr. The status: 0 when the
// PDF was written, 1 when the test or the path kept it from being written,
// 2 when the command line is wrong.
bool isPaperCommand(const QStringList &arguments);
int runPaperCommand(const QStringList &arguments);

} // namespace Velt
