// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/paperpdf.h"

#include "bank/outputfile.h"
#include "bank/questionbank.h"
#include "paper/paper.h"
#include "paper/papertexts.h"

#include <QBuffer>
#include <QPdfWriter>

namespace Velt {

using namespace Qt::StringLiterals;

QString writePaperPdf(
    const QuestionBank &bank, const PaperOptions &options, RandomSource &random, const QString &path)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer finishes the PDF when its painter ends, and it must be
        // gone before the bytes are taken.
        QPdfWriter writer(&pdf);
        writer.setCreator(u"ВЕЛТ"_s);
        writer.setTitle(bank.settings().title);
        if (!paintPaper(bank, options, random, writer))
            return PaperTexts::cannotPaint();
    }
    // The papers hold the keys: the file is the teacher's, as a saved test is.
    const QString why = writeOutputFile(path, pdf.data(), OutputMode::UserFile);
    return why.isEmpty() ? QString() : PaperTexts::cannotWritePdf(path, why);
}

} // namespace Velt
