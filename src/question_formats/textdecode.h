// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question_formats/questionimport.h"

#include <QByteArray>
#include <QString>

namespace Velt {

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The text of a GIFT or Aiken file: UTF-8, with or without its byte-order
// mark, or else Windows-1251, the other encoding a Bulgarian teacher's
// Windows writes plain text in. Bytes that are not UTF-8 are almost never
// UTF-8 by chance, so the two are told apart without guessing.
DecodedText decodeText(const QByteArray &bytes);

// A GIFT or Aiken file's questions, read by `read` from its decoded text,
// with the encoding the file was in.
QuestionImport readDecodedText(const QByteArray &bytes, QuestionImport (*read)(const QString &));

} // namespace Velt
