// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as bank.json. The reader and the checker must answer with a bank
// or with at least one message, and a bank they accept must carry a whole run:
// answers, Forward and Back, Evaluate and the review.
#include "bank/bankloader.h"
#include "quiz_session/quizsession.h"
#include "run/randomsource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Spreads a run's draws over [0, 1) from a start that differs from bank to
// bank, so that the orders drawn differ too.
class SteppingRandom final : public RandomSource
{
public:
    explicit SteppingRandom(std::size_t seed)
        : m_value(static_cast<double>(seed % 997) / 997.0)
    {
    }

    double next() override
    {
        m_value = std::fmod(m_value + 0.6180339887, 1.0);
        return m_value;
    }

private:
    double m_value;
};

// A teacher's folder: the shipped figures, for bank.json to name.
const QTemporaryDir &bankFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

void copyFigures(const QDir &from, const QDir &to)
{
    for (const QString &name : from.entryList({ u"*.jpg"_s }, QDir::Files)) {
        if (!QFile::copy(from.filePath(name), to.filePath(name)))
            std::abort();
    }
}

void writeBankJson(const std::uint8_t *data, std::size_t size)
{
    QFile file(QDir(bankFolder().path()).filePath(u"bank.json"_s));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size))
            != static_cast<qint64>(size))
        std::abort();
}

// Every operation a pupil has, at every position, then the review through
// to its end and back.
void walkThrough(QuizSession &session, int positions)
{
    for (int position = 0; position < positions; ++position) {
        session.answer(position % 5);
        session.forward();
    }
    for (int option = 0; option < 5; ++option)
        session.answer(option);
    session.back();
    session.showAuthor();
    session.evaluate();
    for (int position = 0; position < positions; ++position)
        session.reviewForward();
    session.reviewBack();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    if (!bankFolder().isValid())
        std::abort();
    copyFigures(QDir(QStringLiteral(VELT_FUZZ_FIGURE_DIR)), QDir(bankFolder().path()));
    return 0;
}

} // namespace Velt

using namespace Velt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    writeBankJson(data, size);
    const BankLoad load = loadBank(bankFolder().path());
    if (!load.bank) {
        // Refused without a word would leave a teacher guessing.
        if (load.faults.isEmpty())
            std::abort();
        return 0;
    }
    SteppingRandom random(size);
    QuizSession session(*load.bank, random);
    walkThrough(session, static_cast<int>(load.bank->questions().size()) + 2);
    return 0;
}
