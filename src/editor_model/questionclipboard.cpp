// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/questionclipboard.h"

#include "bank/bankfile.h"
#include "bank/banklimits.h"
#include "bank/figure/bankfigure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <cmath>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 base64Length(qint64 bytes)
{
    // Every 3 bytes become 4 characters, rounded up: 4 bytes give (4 + 2) / 3 * 4 = 8.
    return (bytes + 2) / 3 * 4;
}

// What the editor itself writes: no more questions than a test may have,
// each figure within the limit that the bank's reading keeps, and the rest
// within what bank.json may hold. Anything larger is not read at all.
constexpr qint64 kMaxCarriedFigure = base64Length(FigureLimits::kMaxBytes);
// The whole carried data may be as large as bank.json's limit plus one largest possible figure for
// each question a test may hold.
constexpr qint64 kMaxCarried = BankFileLimits::kMaxBytes + BankLimits::kMaxRunQuestions * kMaxCarriedFigure;

// The pupil's window letters its options from A.
QString answerLabel(qsizetype a)
{
    // From the 27th option on, index 26 and beyond, options are numbered instead of lettered:
    // index 26 shows as 27.
    constexpr qsizetype kLetters = 26;
    return a < kLetters ? QString(QChar(static_cast<char16_t>(u'A' + a))) : QString::number(a + 1);
}

QString plainText(const std::vector<EditorQuestion> &questions)
{
    QStringList blocks;
    for (std::size_t q = 0; q < questions.size(); ++q) {
        const EditorQuestion &question = questions.at(q);
        // Questions are numbered from 1, each block is separated by a blank line, and the whole
        // text ends with a newline.
        QStringList lines { u"%1. %2"_s.arg(QString::number(q + 1), question.text) };
        for (qsizetype a = 0; a < question.answers.size(); ++a)
            lines << u"%1) %2"_s.arg(answerLabel(a), question.answers.at(a));
        blocks << lines.join(u'\n');
    }
    return blocks.join(u"\n\n"_s) + u'\n';
}

QJsonObject carriedJson(const EditorQuestion &question)
{
    QJsonObject object { { u"text"_s, question.text },
        { u"answers"_s, QJsonArray::fromStringList(question.answers) }, { u"key"_s, question.key },
        { u"figureText"_s, question.figureText },
        { u"explanation"_s, QJsonArray::fromStringList(question.explanation) } };
    // unmatchedKey and figure are written only when present, and carriedQuestion treats their
    // absence as none.
    if (question.unmatchedKey)
        object.insert(u"unmatchedKey"_s, *question.unmatchedKey);
    if (!question.figure.fileName.isEmpty())
        object.insert(u"figure"_s,
            QJsonObject { { u"name"_s, question.figure.fileName },
                { u"bytes"_s, QString::fromLatin1(question.figure.bytes.toBase64()) } });
    return object;
}

std::optional<QString> carriedString(const QJsonValue &value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<QStringList> carriedStrings(const QJsonValue &value)
{
    // A single non-string item rejects the whole list rather than being skipped.
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray items = value.toArray();
    QStringList strings;
    for (const auto &item : items) {
        if (!item.isString())
            return std::nullopt;
        strings << item.toString();
    }
    return strings;
}

// A key is the index of an answer, or kNoKey.
std::optional<int> carriedKey(const QJsonValue &value, qsizetype answers)
{
    if (!value.isDouble())
        return std::nullopt;
    const double key = value.toDouble();
    // kNoKey is accepted before the range check, since it is not an answer index.
    if (key == EditorQuestion::kNoKey)
        return EditorQuestion::kNoKey;
    // The key must be a whole number within the answers. With 4 answers, 0 to 3 pass, while 2.5 or
    // 4 reject the question.
    if (key < 0 || key >= static_cast<double>(answers) || std::trunc(key) != key)
        return std::nullopt;
    return static_cast<int>(key);
}

// The figure's name and bytes; `figureCharacters` grows by the length of the
// bytes as carried.
std::optional<EditorFigure> carriedFigure(const QJsonValue &value, qint64 &figureCharacters)
{
    // toObject on a non-object gives an empty object, so the fields can be read first and the
    // isObject test below decides.
    const QJsonObject object = value.toObject();
    const std::optional<QString> name = carriedString(object.value(u"name"_s));
    const QJsonValue bytes = object.value(u"bytes"_s);
    if (!value.isObject() || !name || name->isEmpty() || !bytes.isString())
        return std::nullopt;
    const QByteArray base64 = bytes.toString().toLatin1();
    // The Base64 length is limited before decoding, so an oversized figure is rejected without
    // ever being decoded.
    if (base64.size() > kMaxCarriedFigure)
        return std::nullopt;
    // The length is counted even if decoding then fails, because a failed figure rejects the whole
    // paste anyway.
    figureCharacters += base64.size();
    QByteArray::FromBase64Result read
        = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    // AbortOnBase64DecodingErrors rejects malformed Base64, and the decoded size is checked
    // against the figure limit as well.
    if (!read || read.decoded.size() > FigureLimits::kMaxBytes)
        return std::nullopt;
    return EditorFigure { *name, std::move(read.decoded), QString() };
}

std::optional<EditorQuestion> carriedQuestion(const QJsonValue &value, qint64 &figureCharacters)
{
    const QJsonObject object = value.toObject();
    const std::optional<QString> text = carriedString(object.value(u"text"_s));
    const std::optional<QStringList> answers = carriedStrings(object.value(u"answers"_s));
    const std::optional<QString> figureText = carriedString(object.value(u"figureText"_s));
    const std::optional<QStringList> explanation = carriedStrings(object.value(u"explanation"_s));
    if (!value.isObject() || !text || !answers || !figureText || !explanation)
        return std::nullopt;
    // The key is checked against the number of answers just read, so it always indexes one of them
    // or is kNoKey.
    const std::optional<int> key = carriedKey(object.value(u"key"_s), answers->size());
    if (!key)
        return std::nullopt;
    EditorQuestion question { *text, *answers, *key, std::nullopt, {}, *figureText, *explanation };
    if (object.contains(u"unmatchedKey"_s)) {
        question.unmatchedKey = carriedString(object.value(u"unmatchedKey"_s));
        // An unmatched key must be a string and may appear only together with kNoKey; either
        // failure rejects the question.
        if (!question.unmatchedKey || question.key != EditorQuestion::kNoKey)
            return std::nullopt;
    }
    if (object.contains(u"figure"_s)) {
        std::optional<EditorFigure> figure = carriedFigure(object.value(u"figure"_s), figureCharacters);
        if (!figure)
            return std::nullopt;
        question.figure = std::move(*figure);
    }
    settleKey(question);
    return question;
}

} // namespace

QString questionsMimeType()
{
    return u"application/x-velt-questions"_s;
}

std::unique_ptr<QMimeData> questionsMimeData(const std::vector<EditorQuestion> &questions)
{
    QJsonArray carried;
    for (const EditorQuestion &question : questions)
        carried.append(carriedJson(question));
    auto mime = std::make_unique<QMimeData>();
    mime->setData(questionsMimeType(),
        QJsonDocument(QJsonObject { { u"questions"_s, carried } }).toJson(QJsonDocument::Compact));
    mime->setText(plainText(questions));
    return mime;
}

std::optional<std::vector<EditorQuestion>> questionsFromMimeData(const QMimeData &mime)
{
    if (!mime.hasFormat(questionsMimeType()))
        return std::nullopt;
    const QByteArray data = mime.data(questionsMimeType());
    // The raw size is checked before parsing, so an oversized payload is never parsed.
    if (data.size() > kMaxCarried)
        return std::nullopt;
    // Malformed JSON yields an empty object and so no array, which rejects the data below.
    const QJsonValue carried = QJsonDocument::fromJson(data).object().value(u"questions"_s);
    const QJsonArray list = carried.toArray();
    // An empty list is refused, as is one with more questions than a test may have.
    if (!carried.isArray() || list.isEmpty() || list.size() > BankLimits::kMaxRunQuestions)
        return std::nullopt;
    std::vector<EditorQuestion> questions;
    qint64 figureCharacters = 0;
    for (const auto &value : list) {
        std::optional<EditorQuestion> question = carriedQuestion(value, figureCharacters);
        if (!question)
            return std::nullopt;
        questions.push_back(std::move(*question));
    }
    // The figures' Base64 characters are subtracted, so only the rest is held to bank.json's
    // limit. For example, data of size D with 1000 figure characters must have D - 1000 within
    // that limit.
    if (data.size() - figureCharacters > BankFileLimits::kMaxBytes)
        return std::nullopt;
    return questions;
}

} // namespace Velt
