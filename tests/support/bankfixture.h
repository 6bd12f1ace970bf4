// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/bankfile.h"
#include "bank/bankloader.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace Velt {

// Small banks for tests, written as a teacher would write them.
namespace Fixture {

// The shipped test's folder in the source tree, with its JPEG figures.
inline QString shippedFolder()
{
    return QStringLiteral(VELT_SHIPPED_FOLDER);
}

// A bank folder loaded as its program would meet it: the bank compiled into
// the test program as the program reads it, a folder on the disk checked
// whole first, as the build checks a teacher's folder.
BankLoad load(const QString &folder);

// Settings rows with the given phrase, guessing-check, explanation and
// review-button values; the title is "Тест".
QStringList settings(
    char phrase = '0', char guessing = '0', char explanations = '0', char reviewButtons = '0');

// A question whose answers are "a1" … "ak" and whose key is the answer of
// row keyRow (1-based).
BankQuestion question(const QString &text, int answers, int keyRow);

// A bank of n questions with four answers each, the key on answer row 2.
BankFile bank(int n, const QStringList &settingsRows = settings());

// Writes a bank folder (bank.json only) into a fresh temporary folder.
class Folder
{
public:
    explicit Folder(const BankFile &bank);
    explicit Folder(const QByteArray &json);
    QString path() const { return m_dir.path(); }
    // Adds a figure file beside bank.json.
    void addImage(const QString &name, const QImage &image);

private:
    QTemporaryDir m_dir;
};

QByteArray toJson(const BankFile &bank);

// An image as the JPEG a figure file would hold.
QByteArray jpeg(const QImage &image);

} // namespace Fixture

} // namespace Velt
