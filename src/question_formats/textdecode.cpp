// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/textdecode.h"

#include <QStringDecoder>

namespace Velt {

// Strict UTF-8 first, and Windows-1251 only when that fails, so a file that is valid UTF-8 is
// always read as UTF-8.
DecodedText decodeText(const QByteArray &bytes)
{
    // Stateless, so the whole array is decoded in one call and hasError reports any invalid
    // sequence in it; the decoder drops a leading byte-order mark by default.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    DecodedText decoded;
    decoded.text = utf8.decode(bytes);
    if (!utf8.hasError())
        return decoded;
    // ICU, which Qt stands on in Debian, carries the code page.
    QStringDecoder windows1251("windows-1251", QStringDecoder::Flag::Stateless);
    // Checked only in debug builds; a release build decodes with whatever the decoder gives.
    Q_ASSERT(windows1251.isValid());
    decoded.text = windows1251.decode(bytes);
    decoded.encoding = TextEncoding::Windows1251;
    return decoded;
}

QuestionImport readDecodedText(const QByteArray &bytes, QuestionImport (*read)(const QString &))
{
    const DecodedText decoded = decodeText(bytes);
    // The encoding is set after `read` returns, so it overrides whatever `read` left in the
    // result.
    QuestionImport import = read(decoded.text);
    import.encoding = decoded.encoding;
    return import;
}

} // namespace Velt
