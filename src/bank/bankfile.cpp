// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankfile.h"

#include "bank/bankjson.h"
#include "bank/boundedread.h"
#include "bank/figure/bankfigure.h"
#include "bank/messagequote.h"
#include "bank/resourcedata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <optional>

namespace Velt {

using namespace Qt::StringLiterals;

const QString kBankFileName = u"bank.json"_s;

namespace {

const QStringList kRootFields = { u"settings"_s, u"note"_s, u"questions"_s };
const QStringList kQuestionFields
    = { u"text"_s, u"answers"_s, u"key"_s, u"figure"_s, u"figureText"_s, u"explanation"_s };

QString at(TextPosition position)
{
    return u"ред %1, знак %2"_s.arg(position.line).arg(position.column);
}

// A misspelt field would otherwise be skipped without a word, and a repeated
// one would let one copy silently win: a question would quietly lose its
// figure or keep the wrong key.
void checkFields(
    const JsonNode &object, const QStringList &allowed, const QString &label, QStringList &faults)
{
    QHash<QString, TextPosition> firstAt;
    for (const JsonNode::Field &field : object.fields) {
        if (!allowed.contains(field.name)) {
            faults << u"%1: непознато поле %2 (%3); позволени са %4."_s.arg(
                label, quotedName(field.name), at(field.position), allowed.join(u", "_s));
            continue;
        }
        const auto first = firstAt.constFind(field.name);
        if (first == firstAt.cend()) {
            firstAt.insert(field.name, field.position);
            continue;
        }
        faults << u"%1: полето %2 е дадено втори път (%3; първият път е на %4)."_s.arg(
            label, quotedName(field.name), at(field.position), at(*first));
    }
}

const JsonNode *fieldOf(const JsonNode &object, const QString &name)
{
    for (const JsonNode::Field &field : object.fields) {
        if (field.name == name)
            return &field.value;
    }
    return nullptr;
}

// Reads a field that must be a text into `text`; anything else is the fault
// `fault` describes, with %1 for the question and %2 for where the value is.
bool readText(
    const JsonNode &node, QString &text, const QString &fault, const QString &label, QStringList &faults)
{
    if (node.kind != JsonNode::Kind::String) {
        faults << fault.arg(label, at(node.position));
        return false;
    }
    text = node.text;
    return true;
}

// Reads a list of texts; anything else in it is a fault named by `what`.
QStringList readTexts(const JsonNode *node, const QString &what, QStringList &faults)
{
    QStringList texts;
    if (!node)
        return texts;
    if (node->kind != JsonNode::Kind::Array) {
        faults << u"%1: трябва да е списък от текстове (%2)."_s.arg(what, at(node->position));
        return texts;
    }
    for (std::size_t i = 0; i < node->items.size(); ++i) {
        const JsonNode &item = node->items.at(i);
        if (item.kind != JsonNode::Kind::String) {
            faults << u"%1: елемент %2 не е текст (%3)."_s.arg(what).arg(i + 1).arg(at(item.position));
            continue;
        }
        texts << item.text;
    }
    return texts;
}

void readFigureOf(BankQuestion &question, const JsonNode &figure, const QString &label, int q,
    const QDir &folder, FigureReading reading, QStringList &faults)
{
    if (!readText(
            figure, question.figureFile, u"%1: чертежът трябва да е име на файл (%2)."_s, label, faults))
        return;
    const QString nameFault = figureNameFault(question.figureFile);
    if (!nameFault.isEmpty()) {
        faults << figureFault(q, question.figureFile, nameFault);
        return;
    }
    // The program's own figures are left where they lie until shown.
    if (reading == FigureReading::AsCompiledIn)
        return;
    FigureRead read = readFigure(folder, question.figureFile);
    if (!read.fault.isEmpty())
        faults << figureFault(q, question.figureFile, read.fault);
    question.figureBytes = std::move(read.data);
}

BankQuestion readQuestion(
    const JsonNode &node, int q, const QDir &folder, FigureReading reading, QStringList &faults)
{
    BankQuestion question;
    const QString label = questionLabel(q);
    if (node.kind != JsonNode::Kind::Object) {
        faults << u"%1: не е описан като обект в „{ }“ (%2)."_s.arg(label, at(node.position));
        return question;
    }
    checkFields(node, kQuestionFields, label, faults);

    if (const JsonNode *text = fieldOf(node, u"text"_s))
        readText(*text, question.text, u"%1: текстът на въпроса не е текст (%2)."_s, label, faults);

    question.answers = readTexts(fieldOf(node, u"answers"_s), u"%1, отговори"_s.arg(label), faults);

    if (const JsonNode *key = fieldOf(node, u"key"_s)) {
        QString keyText;
        if (readText(*key, keyText, u"%1: верният отговор не е текст (%2)."_s, label, faults))
            question.key = keyText;
    }

    if (const JsonNode *figure = fieldOf(node, u"figure"_s))
        readFigureOf(question, *figure, label, q, folder, reading, faults);

    if (const JsonNode *figureText = fieldOf(node, u"figureText"_s))
        readText(
            *figureText, question.figureText, u"%1: описанието на чертежа не е текст (%2)."_s, label, faults);

    question.explanation = readTexts(fieldOf(node, u"explanation"_s), u"%1, решение"_s.arg(label), faults);
    return question;
}

// Only bank.json and the figures it names are compiled in; anything else in
// the folder is most likely a figure the teacher meant to name.
QStringList unusedFiles(const QDir &folder, const BankFile &bank)
{
    const QStringList names = bankFileNames(bank);
    const QSet<QString> used(names.begin(), names.end());
    QStringList warnings;
    const QStringList entries
        = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (!used.contains(entry))
            warnings << u"%1 в папката на теста не е чертеж на никой въпрос и няма да влезе в "
                        "програмата."_s.arg(quotedName(entry));
    }
    return warnings;
}

void readRoot(const JsonNode &root, const QDir &folder, FigureReading reading, BankFileRead &read)
{
    checkFields(root, kRootFields, kBankFileName, read.faults);
    read.file.settings = readTexts(fieldOf(root, u"settings"_s), u"Настройки"_s, read.faults);
    read.file.note = readTexts(fieldOf(root, u"note"_s), u"Бележка"_s, read.faults);

    const JsonNode *questions = fieldOf(root, u"questions"_s);
    if (!questions || questions->kind != JsonNode::Kind::Array) {
        read.faults << u"%1: липсва списъкът с въпроси."_s.arg(kBankFileName);
        return;
    }
    for (std::size_t q = 0; q < questions->items.size(); ++q)
        read.file.questions.push_back(
            readQuestion(questions->items.at(q), static_cast<int>(q), folder, reading, read.faults));
    // Only the build sees the folder; the program carries only what is used.
    if (reading == FigureReading::CheckedWhole)
        read.warnings = unusedFiles(folder, read.file);
    read.parsed = true;
}

QString oversizeFault(qint64 size)
{
    return u"Файлът %1 е %2 байта, а може да е най-много %3 байта (4 MiB): толкова голям файл "
           "не е тест."_s.arg(kBankFileName)
               .arg(size)
               .arg(BankFileLimits::kMaxBytes);
}

// A pipe or a device named bank.json would never end, and a huge file would
// be read whole before the parser could refuse it: both are told by what the
// file system says of the file, before any of it is read.
std::optional<QByteArray> readBankJson(const QString &folder, QStringList &faults)
{
    const QFileInfo info(QDir(folder).filePath(kBankFileName));
    if (info.exists() && !info.isFile()) {
        faults << u"Файлът %1 в папката „%2“ не е обикновен файл: тестът се чете само от "
                  "обикновен файл, не от папка, устройство или канал."_s.arg(kBankFileName, folder);
        return std::nullopt;
    }
    if (info.size() > BankFileLimits::kMaxBytes) {
        faults << oversizeFault(info.size());
        return std::nullopt;
    }
    const QByteArray compiledIn = resourceInPlace(info.filePath());
    if (!compiledIn.isNull())
        return compiledIn;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        faults << u"Файлът %1 липсва в папката „%2“ или не може да се прочете."_s.arg(kBankFileName, folder);
        return std::nullopt;
    }
    QByteArray bytes = readBounded(file, info.size(), BankFileLimits::kMaxBytes);
    if (bytes.size() > BankFileLimits::kMaxBytes) {
        faults << oversizeFault(file.size());
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QString questionLabel(int q)
{
    return u"Въпрос №%1"_s.arg(q + 1);
}

QString figureFault(int q, const QString &fileName, const QString &why)
{
    return u"%1: чертежът %2 %3."_s.arg(questionLabel(q), quotedName(fileName), why);
}

QStringList bankFileNames(const BankFile &bank)
{
    QStringList names { kBankFileName };
    for (const BankQuestion &question : bank.questions) {
        if (!question.figureFile.isEmpty() && !names.contains(question.figureFile))
            names << question.figureFile;
    }
    return names;
}

BankFileRead readBankFolder(const QString &folder, FigureReading figures)
{
    BankFileRead read;
    const std::optional<QByteArray> bytes = readBankJson(folder, read.faults);
    if (!bytes)
        return read;
    const JsonParse json = parseJson(*bytes);
    if (!json.root) {
        // A fault that ends in a question (where a comma may be missing) takes no full stop.
        const QString stop = json.fault.endsWith(u'?') ? QString() : u"."_s;
        read.faults << u"%1, %2: %3%4"_s.arg(kBankFileName, at(json.faultPosition), json.fault, stop);
        return read;
    }
    if (json.root->kind != JsonNode::Kind::Object) {
        read.faults << u"%1: трябва да съдържа един обект в „{ }“."_s.arg(kBankFileName);
        return read;
    }
    readRoot(*json.root, QDir(folder), figures, read);
    return read;
}

} // namespace Velt
