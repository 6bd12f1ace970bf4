// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/editorfixture.h"

#include "bank/bankwriter.h"
#include "support/bankfixture.h"
#include "support/jpegfixture.h"

#include <QFile>

namespace Velt {

using namespace Qt::StringLiterals;

// gtest finds these PrintTo overloads by argument-dependent lookup in Velt. The document is
// converted to a bank and serialised, then each question's key, figure byte count and figure fault
// are printed.
void PrintTo(const EditorDocument &document, std::ostream *out)
{
    *out << bankJson(bankFromDocument(document)).toStdString();
    for (std::size_t q = 0; q < document.questions.size(); ++q) {
        const EditorQuestion &question = document.questions.at(q);
        *out << "question " << q << ": key " << question.key << ", figure " << question.figure.bytes.size()
             << " bytes, fault \"" << question.figure.fault.toStdString() << "\"\n";
    }
}

// The part enum is printed as its integer value.
void PrintTo(const DocumentChange &change, std::ostream *out)
{
    *out << "part " << static_cast<int>(change.part) << ", question " << change.question;
}

void PrintTo(const BankPlace &place, std::ostream *out)
{
    *out << "field " << static_cast<int>(place.field) << ", question " << place.question << ", row "
         << place.row;
}

namespace EditorFixture {

// Explanation numbering starts at 1, so question 0 gets "стъпка 1 на 1". Only the question at
// kFigureQuestion gets a 120×80 figure with its text.
BankFile smallBank()
{
    BankFile bank = Fixture::bank(4);
    for (std::size_t q = 0; q < bank.questions.size(); ++q)
        bank.questions[q].explanation = { u"стъпка 1 на %1"_s.arg(q + 1), u"стъпка 2"_s };
    BankQuestion &drawn = bank.questions[kFigureQuestion];
    drawn.figureFile = u"figure.jpg"_s;
    drawn.figureBytes = JpegFixture::jpeg(QSize(120, 80));
    drawn.figureText = u"Отсечка от горния ляв ъгъл"_s;
    return bank;
}

// Writes the folder first and then opens it. Tests read `opened` to check how the open went.
OpenTest::OpenTest(const BankFile &bank)
{
    writeBankFolder(bank, m_dir.path());
    opened = model.open(m_dir.path());
}

// Open and write failures are ignored, so a test sees them only through later checks.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace EditorFixture

} // namespace Velt
