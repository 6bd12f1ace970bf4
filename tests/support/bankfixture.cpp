// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bankfixture.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Velt {

using namespace Qt::StringLiterals;

namespace Fixture {

// The match is an exact string comparison. Only the shipped folder string goes to
// loadCompiledBank; any other spelling of a path, even to the same folder, is read from disk by
// loadBank.
BankLoad load(const QString &folder)
{
    return folder == QLatin1String(kShippedBankFolder) ? loadCompiledBank(folder) : loadBank(folder);
}

// Six rows in a fixed order: a heading row, then phrase, guessing check, title, explanations and
// review buttons. Each switch row ends in its value as one Latin-1 character.
QStringList settings(char phrase, char guessing, char explanations, char reviewButtons)
{
    return { u"Настройки - последната цифра"_s, u"ЧЕО - фраза от 2 части - "_s + QLatin1Char(phrase),
        u"Проверка за Тото - "_s + QLatin1Char(guessing), u"Тест"_s,
        u"Дава описание - "_s + QLatin1Char(explanations),
        u"Дава обяснения - "_s + QLatin1Char(reviewButtons) };
}

// keyRow is 1-based. If it is out of range, QStringList::value returns a default-constructed
// string instead of failing.
BankQuestion question(const QString &text, int answers, int keyRow)
{
    BankQuestion q;
    q.text = text;
    for (int row = 1; row <= answers; ++row)
        q.answers << u"a%1"_s.arg(row);
    q.key = q.answers.value(keyRow - 1);
    return q;
}

// Every question has the same shape: four answers, with the key on a2. The question texts are
// numbered from 0.
BankFile bank(int n, const QStringList &settingsRows)
{
    BankFile file;
    file.settings = settingsRows;
    for (int q = 0; q < n; ++q)
        file.questions.push_back(question(u"Въпрос %1"_s.arg(q), 4, 2));
    return file;
}

// The key, figure, figure text and explanation are written only when set, so they are missing from
// the JSON otherwise. Settings and note are always written, even when empty.
QByteArray toJson(const BankFile &bank)
{
    QJsonArray questions;
    for (const BankQuestion &q : bank.questions) {
        QJsonObject object { { u"text"_s, q.text }, { u"answers"_s, QJsonArray::fromStringList(q.answers) } };
        if (q.key)
            object.insert(u"key"_s, *q.key);
        if (!q.figureFile.isEmpty())
            object.insert(u"figure"_s, q.figureFile);
        if (!q.figureText.isEmpty())
            object.insert(u"figureText"_s, q.figureText);
        if (!q.explanation.isEmpty())
            object.insert(u"explanation"_s, QJsonArray::fromStringList(q.explanation));
        questions.append(object);
    }
    const QJsonObject root { { u"settings"_s, QJsonArray::fromStringList(bank.settings) },
        { u"note"_s, QJsonArray::fromStringList(bank.note) }, { u"questions"_s, questions } };
    return QJsonDocument(root).toJson();
}

Folder::Folder(const BankFile &bank)
    : Folder(toJson(bank))
{
}

// A failed open or write is not reported here, and the folder is then left without a complete
// bank.json.
Folder::Folder(const QByteArray &json)
{
    QFile file(m_dir.filePath(u"bank.json"_s));
    if (file.open(QIODevice::WriteOnly))
        file.write(json);
}

void Folder::addImage(const QString &name, const QImage &image)
{
    // Always encodes as JPEG, whatever suffix `name` has. The result of save is ignored.
    image.save(m_dir.filePath(name), "JPG");
}

// Encodes into memory through a QBuffer with the same format as addImage, so the bytes are what a
// figure file saved from that image would hold.
QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

} // namespace Fixture

} // namespace Velt
