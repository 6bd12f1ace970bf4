// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace Velt {

// A file a Moodle XML text carries, as <file name="…" path="/"
// encoding="base64">…</file>, and its text refers to as
// "@@PLUGINFILE@@/path/name".
struct EmbeddedFile
{
    QString path = QStringLiteral("/");
    QString name;
    QString encoding;
    // The file's base64 text without its blanks; left empty past what a
    // picture may take, which `base64Length` then tells.
    QByteArray base64;
    qint64 base64Length = 0;
};

// The most base64 text kept of one file: enough for the largest picture.
qint64 maxPictureBase64();

// The picture a question's <img src="…"> shows, out of the files its text
// carries: its name and bytes, or why it cannot be had.
struct PictureTake
{
    QString fileName;
    QByteArray bytes;
    QString reason;
};

PictureTake takePicture(const QString &source, const std::vector<EmbeddedFile> &files);

} // namespace Velt
