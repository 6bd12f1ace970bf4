// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankwriter.h"

#include "bank/figure/bankfigure.h"
#include "bank/messagequote.h"
#include "bank/outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <utility>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

using Fields = QList<std::pair<QString, QString>>;

QString indent(int depth)
{
    // Two blanks per level: depth 2 gives four blanks.
    return QString(qsizetype { depth } * 2, u' ');
}

// A text as JSON needs it: the quote, the backslash and the control
// characters escaped, the short form where JSON has one; every other
// character, Cyrillic included, as it is.
QString quoted(const QString &text)
{
    QString out;
    // Room for the text and its two quotes; each escape only makes it grow further.
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += u"\\\""_s;
            break;
        case u'\\':
            out += u"\\\\"_s;
            break;
        case u'\b':
            out += u"\\b"_s;
            break;
        case u'\f':
            out += u"\\f"_s;
            break;
        case u'\n':
            out += u"\\n"_s;
            break;
        case u'\r':
            out += u"\\r"_s;
            break;
        case u'\t':
            out += u"\\t"_s;
            break;
        default:
            if (c.unicode() < 0x20)
                out += u"\\u%1"_s.arg(int { c.unicode() }, 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString list(const QStringList &items, int depth)
{
    // An empty list is written inline as [] rather than as two brackets on separate lines.
    if (items.isEmpty())
        return u"[]"_s;
    QStringList lines;
    lines.reserve(items.size());
    for (const QString &item : items)
        lines << indent(depth + 1) + item;
    // Items come one per line, one level deeper than the closing bracket: at depth 1 they stand
    // four blanks in and the ] two.
    return u"[\n"_s + lines.join(u",\n"_s) + u'\n' + indent(depth) + u']';
}

QString textList(const QStringList &texts, int depth)
{
    QStringList items;
    items.reserve(texts.size());
    for (const QString &text : texts)
        items << quoted(text);
    // Each text is quoted here, so list only has to lay the items out.
    return list(items, depth);
}

// The fields of an object, each value already laid out for its depth.
QString object(const Fields &fields, int depth)
{
    QStringList lines;
    lines.reserve(fields.size());
    // Values come already laid out by their callers for this depth, so only the quoted name is
    // indented here.
    for (const auto &[name, value] : fields)
        lines << indent(depth + 1) + quoted(name) + u": "_s + value;
    return u"{\n"_s + lines.join(u",\n"_s) + u'\n' + indent(depth) + u'}';
}

QString question(const BankQuestion &question, int depth)
{
    // text and answers are always written; the answers' list gets depth + 1 so its closing bracket
    // lines up with the field's own line.
    Fields fields { { u"text"_s, quoted(question.text) },
        { u"answers"_s, textList(question.answers, depth + 1) } };
    // The optional fields follow in the fixed order, each left out when it holds nothing, as the
    // reader takes a missing one for empty.
    if (question.key)
        fields.append({ u"key"_s, quoted(*question.key) });
    if (!question.figureFile.isEmpty())
        fields.append({ u"figure"_s, quoted(question.figureFile) });
    if (!question.figureText.isEmpty())
        fields.append({ u"figureText"_s, quoted(question.figureText) });
    if (!question.explanation.isEmpty())
        fields.append({ u"explanation"_s, textList(question.explanation, depth + 1) });
    return object(fields, depth);
}

QString cannotWrite(const QString &name, const QString &folder, const QString &why)
{
    return u"Файлът %1 не може да се запише в папката „%2“: %3."_s.arg(quotedName(name), folder, why);
}

// The size is compared first, so a file whose length already differs is never read; a file that
// cannot be opened counts as not holding the bytes and is written over.
bool holds(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo(path).size() != bytes.size())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

} // namespace

QByteArray bankJson(const BankFile &bank)
{
    // The top object's fields sit one level in, so their lists are laid out for depth 1.
    Fields fields { { u"settings"_s, textList(bank.settings, 1) } };
    if (!bank.note.isEmpty())
        fields.append({ u"note"_s, textList(bank.note, 1) });
    QStringList questions;
    questions.reserve(static_cast<qsizetype>(bank.questions.size()));
    // Each question object is laid out for depth 2, inside the questions array at depth 1.
    for (const BankQuestion &q : bank.questions)
        questions << question(q, 2);
    fields.append({ u"questions"_s, list(questions, 1) });
    // One newline after the closing brace; toUtf8 keeps Cyrillic as its own bytes, since quoted
    // escapes only control characters, quotes and backslashes.
    return (object(fields, 0) + u'\n').toUtf8();
}

QString writeBankFolder(const BankFile &bank, const QString &folder)
{
    const QDir dir(folder);
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return u"Папката „%1“ не може да се създаде."_s.arg(folder);
    // Figures are written before bank.json, and the first failure returns at once, so bank.json is
    // never written naming a figure that failed.
    for (int q = 0; q < static_cast<int>(bank.questions.size()); ++q) {
        const BankQuestion &question = bank.questions.at(q);
        if (question.figureBytes.isEmpty())
            continue;
        // A name such as "../x.jpg" would write outside the folder.
        const QString nameFault = figureNameFault(question.figureFile);
        if (!nameFault.isEmpty())
            return figureFault(q, question.figureFile, nameFault);
        const QString path = dir.filePath(question.figureFile);
        // A figure already holding these exact bytes is not written again.
        if (holds(path, question.figureBytes))
            continue;
        const QString why = writeOutputFile(path, question.figureBytes, OutputMode::UserFile);
        if (!why.isEmpty())
            return cannotWrite(question.figureFile, folder, why);
    }
    // Reached only when every figure with bytes was either written or already held its bytes.
    const QString why = writeOutputFile(dir.filePath(kBankFileName), bankJson(bank), OutputMode::UserFile);
    if (!why.isEmpty())
        return cannotWrite(kBankFileName, folder, why);
    // An empty text tells the caller that everything was written.
    return QString();
}

} // namespace Velt
