// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/embeddedpicture.h"

#include "bank/messagequote.h"
#include "question_formats/questionimport.h"

#include <QUrl>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

const QString kPluginFile = u"@@PLUGINFILE@@/"_s;

// Binary megabytes with one decimal and a decimal comma: 1572864 bytes gives 1,5.
QString megabytes(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1).replace(u'.', u',');
}

// What four base64 characters at a time decode to, the padding aside.
qint64 decodedSize(qint64 base64Length, const QByteArray &base64)
{
    // Padding is read from the kept text, so when that text was left empty no padding is
    // subtracted. Example: a length of 8 ending in "==" gives 8 / 4 * 3 - 2 = 4 bytes.
    const qint64 padding = base64.endsWith("==") ? 2 : (base64.endsWith('=') ? 1 : 0);
    return base64Length / 4 * 3 - padding;
}

} // namespace

qint64 maxPictureBase64()
{
    // Rounds the byte limit up to whole 3-byte groups of 4 characters each: a limit of 10 bytes
    // would give 12 / 3 * 4 = 16.
    return (ImportLimits::kMaxPictureBytes + 2) / 3 * 4;
}

PictureTake takePicture(const QString &source, const std::vector<EmbeddedFile> &files)
{
    PictureTake take;
    if (source.startsWith(u"data:"_s, Qt::CaseInsensitive)) {
        take.reason = u"картинката е вписана в текста като адрес „data:“, а не е приложена като файл; "
                      "добавете я като чертеж в редактора."_s;
        return take;
    }
    if (!source.startsWith(kPluginFile)) {
        take.reason = u"картинката %1 не е във файла, а само е посочена с адреса си; добавете я "
                      "като чертеж в редактора."_s.arg(quotedName(source));
        return take;
    }
    // Moodle writes the name as a URL's path, with its query if any.
    const QString fullPath
        = u"/"_s + QUrl::fromPercentEncoding(source.mid(kPluginFile.size()).section(u'?', 0, 0).toUtf8());
    const auto file = std::find_if(files.cbegin(), files.cend(),
        [&fullPath](const EmbeddedFile &candidate) { return candidate.path + candidate.name == fullPath; });
    const QString name = fullPath.section(u'/', -1);
    if (file == files.cend()) {
        take.reason = u"картинката %1 липсва във файла."_s.arg(quotedName(name));
        return take;
    }
    if (file->encoding != u"base64") {
        take.reason = u"картинката %1 е записана като %2, а не като base64."_s.arg(
            quotedName(name), quotedName(file->encoding));
        return take;
    }
    // The size is judged from the length before anything is decoded, since a file past the limit
    // keeps no base64 text to decode.
    const qint64 size = decodedSize(file->base64Length, file->base64);
    if (size > ImportLimits::kMaxPictureBytes) {
        take.reason = u"картинката %1 е %2 MB, а може да е най-много %3 MB."_s.arg(
            quotedName(name), megabytes(size), megabytes(ImportLimits::kMaxPictureBytes));
        return take;
    }
    // Any character outside base64 makes the decoding fail as a whole rather than be skipped.
    auto decoded = QByteArray::fromBase64Encoding(file->base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        take.reason = u"картинката %1 е повредена: записът ѝ не е base64."_s.arg(quotedName(name));
        return take;
    }
    if (decoded.decoded.isEmpty()) {
        take.reason = u"картинката %1 е празна."_s.arg(quotedName(name));
        return take;
    }
    // Only here is the take filled; every refusal above leaves the name and bytes empty and sets
    // only the reason.
    take.fileName = name;
    take.bytes = std::move(decoded.decoded);
    return take;
}

} // namespace Velt
