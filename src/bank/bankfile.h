// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Velt {

// One question as a teacher writes it in bank.json.
struct BankQuestion
{
    QString text;
    QStringList answers;
    std::optional<QString> key;
    QString figureFile;
    // The figure as its file holds it: the teacher's JPEG, or in the program
    // the pixels the build's check decoded from it; empty without a figure.
    QByteArray figureBytes;
    // What the figure shows, in words, for a pupil who cannot see it.
    QString figureText;
    QStringList explanation;

    friend bool operator==(const BankQuestion &, const BankQuestion &) = default;
};

// The shipped bank.json is about 26 KB: the limit leaves a teacher more than
// a hundred times that, and keeps a file that is no bank (a video, a disk
// image) from being read whole by the build.
namespace BankFileLimits {
constexpr qint64 kMaxBytes = qint64(4) * 1024 * 1024;
} // namespace BankFileLimits

// The name of the bank's file in its folder.
extern const QString kBankFileName;

// The content of a bank folder, read but not yet checked against the limits
// of a run (see checkBank).
struct BankFile
{
    QStringList settings;
    QStringList note;
    std::vector<BankQuestion> questions;

    friend bool operator==(const BankFile &, const BankFile &) = default;
};

struct BankFileRead
{
    BankFile file;
    // Faults of form: unreadable JSON, wrong types, repeated or unknown
    // fields, figures that cannot be compiled in. Empty when the folder was
    // read cleanly.
    QStringList faults;
    // Files of the folder that bank.json does not use: they stay out of the
    // program, which is worth telling but not worth refusing.
    QStringList warnings;
    // False when bank.json itself could not be read as a bank: the limits
    // are then not worth checking.
    bool parsed = false;
};

// How the figures of a bank folder are read. The build decodes every figure
// whole and refuses what the pupil should not see; the program leaves the
// figures the build compiled in where they lie, and reads and decodes each
// one only when it is first shown.
enum class FigureReading {
    CheckedWhole,
    AsCompiledIn,
};

// Reads bank.json and the figures it names from a folder, which may be a
// resource path such as ":/bank". The build checks each figure whole; the
// program reads the ones the build compiled in as they are.
BankFileRead readBankFolder(const QString &folder, FigureReading figures = FigureReading::CheckedWhole);

// The files of a bank folder that travel inside the program: bank.json and
// the figures its questions name, each once, in the order of the questions.
QStringList bankFileNames(const BankFile &bank);

// The number by which a teacher finds question q in bank.json (the first is 1).
QString questionLabel(int q);

// The fault of question q's figure as the build words it, `why` being worded
// to follow the figure's name (see readFigure): "Въпрос №2: чертежът
// „f.jpg“ липсва."
QString figureFault(int q, const QString &fileName, const QString &why);

} // namespace Velt
