// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_export/pupilexport.h"

#include "bank/boundedread.h"
#include "bank/outputfile.h"
#include "player/carriedsection.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The player is velt with an empty section, some 10 MB; a file far larger is
// not one, and is not read whole to find that out.
constexpr qint64 kMaxPlayerBytes = qint64(256) * 1024 * 1024;

std::optional<QByteArray> readFile(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = readBounded(file, file.size(), limit);
    if (bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

// Where the empty section starts: the one place the marker stands followed
// by nothing but zeros to the section's end. The player's code and debug
// information may hold the marker too, but never with 8 MiB of zeros after it.
std::optional<qsizetype> emptySection(const QByteArray &player)
{
    const QByteArrayView marker(CarriedSection::kMarker.data(), CarriedSection::kMarkerSize);
    std::optional<qsizetype> found;
    for (qsizetype at = player.indexOf(marker); at >= 0; at = player.indexOf(marker, at + 1)) {
        if (at + CarriedSection::kSize > player.size())
            break;
        const auto rest = player.cbegin() + at + CarriedSection::kMarkerSize;
        const bool empty = std::all_of(
            rest, player.cbegin() + at + CarriedSection::kSize, [](char byte) { return byte == 0; });
        if (empty && found)
            return std::nullopt;
        if (empty)
            found = at;
    }
    return found;
}

} // namespace

FilledPlayer fillPlayer(const QByteArray &player, const QByteArray &tree, const QString &playerName)
{
    FilledPlayer filled;
    if (tree.size() > CarriedSection::kMaxTreeSize) {
        filled.fault = u"Тестът заема %1 байта в програмата за ученика, а мястото за него е %2 байта. "
                       "Смалете bank.json или чертежите."_s.arg(tree.size())
                           .arg(CarriedSection::kMaxTreeSize);
        return filled;
    }
    const std::optional<qsizetype> section = emptySection(player);
    if (!section) {
        filled.fault = u"„%1“ не е празната програма за ученика (velt-player), от която се прави програма с "
                       "тест: в нея няма празно място за тест."_s.arg(playerName);
        return filled;
    }
    filled.program = player;
    // The program is as large as the player: the body only takes the place
    // of zeros.
    const QByteArray body = CarriedSection::filledBody(tree, player.size());
    filled.program.replace(*section + CarriedSection::kMarkerSize, body.size(), body);
    return filled;
}

PupilProgram makePupilProgram(const CarriedPayload &test, const QString &playerPath)
{
    PupilProgram result;
    result.warnings = test.warnings;
    if (!test.faults.isEmpty()) {
        result.faults = test.faults;
        return result;
    }
    const std::optional<QByteArray> player = readFile(playerPath, kMaxPlayerBytes);
    if (!player) {
        result.faults
            << u"Празната програма за ученика „%1“ (velt-player), от която се прави програма с тест, "
               "липсва или не може да се прочете."_s.arg(playerPath);
        return result;
    }
    FilledPlayer filled = fillPlayer(*player, test.tree, playerPath);
    if (!filled.fault.isEmpty()) {
        result.faults << filled.fault;
        return result;
    }
    result.program = std::move(filled.program);
    result.title = test.title;
    return result;
}

PupilExport exportPupilProgram(const CarriedPayload &test, const QString &playerPath, const QString &outPath)
{
    const PupilProgram made = makePupilProgram(test, playerPath);
    PupilExport result { made.faults, made.warnings };
    if (!made.faults.isEmpty())
        return result;
    if (QFileInfo(outPath).canonicalFilePath() == QFileInfo(playerPath).canonicalFilePath()) {
        result.faults
            << u"Програмата с теста трябва да се запише в друг файл, не върху празната програма „%1“."_s.arg(
                   playerPath);
        return result;
    }
    const QString why = writeOutputFile(outPath, made.program, OutputMode::ProgramForEveryone);
    if (!why.isEmpty())
        result.faults << u"Програмата с теста не може да се запише в „%1“: %2."_s.arg(outPath, why);
    return result;
}

} // namespace Velt
