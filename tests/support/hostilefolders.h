// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace Velt {

// Test folders made to hold the checker and the editor up: written by the
// tests and the bench when they need them, never kept in the source tree.
namespace HostileFolder {

// A bank.json at the size limit holds about this many of either kind of
// field.
inline constexpr int kFullFileFields = 300'000;

// A plain test of three questions whose bank.json also has `count` unknown
// fields in its top object, one to a line.
QByteArray withUnknownFields(int count);

// The same test whose first question gives its key `count` times over.
QByteArray withRepeatedKeys(int count);

// A plain test of three questions whose first one has a figure, "figure.jpg".
QByteArray withFigure();

// A progressive JPEG of 1448 × 1448 points that sends its luma again in
// tens of thousands of scans, each of which the decoder takes as a pass over
// the whole picture, while the file stays within the figures' size limit.
QByteArray scanBomb();

// Writes bank.json into `folder`, and `figure` beside it as "figure.jpg"
// unless it is empty; false when a file cannot be written.
bool write(const QString &folder, const QByteArray &bankJson, const QByteArray &figure = {});

} // namespace HostileFolder

} // namespace Velt
