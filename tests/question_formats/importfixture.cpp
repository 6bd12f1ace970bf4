// SPDX-License-Identifier: GPL-3.0-or-later
#include "importfixture.h"

#include "support/filecontent.h"

#include <QDir>
#include <QStringEncoder>

#include <sstream>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// Wraps text in double quotes and writes \r and \n as escapes, so a multi-line text stays on one
// line of a failure message. The copy is needed because replace changes the string it is called
// on.
std::string quoted(const QString &text)
{
    return '"' + QString(text).replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s).toStdString() + '"';
}

std::string listed(const QStringList &texts)
{
    std::string list = "[";
    for (const QString &text : texts)
        list += (list.size() > 1 ? ", " : "") + quoted(text);
    return list + "]";
}

} // namespace

// Google Test finds these PrintTo overloads by argument-dependent lookup in Velt and uses them to
// show values in failed expectations. The figure is shown only when its file name or bytes are
// set, and the bytes only as a count.
void PrintTo(const BankQuestion &question, std::ostream *out)
{
    *out << "{text " << quoted(question.text) << ", answers " << listed(question.answers) << ", key "
         << (question.key ? quoted(*question.key) : std::string("none")) << ", explanation "
         << listed(question.explanation);
    if (!question.figureFile.isEmpty() || !question.figureBytes.isEmpty())
        *out << ", figure " << quoted(question.figureFile) << " of " << question.figureBytes.size()
             << " bytes, " << quoted(question.figureText);
    *out << '}';
}

void PrintTo(const ImportNote &note, std::ostream *out)
{
    *out << quoted(note.name) << ": " << quoted(note.reason);
}

namespace ImportFixture {

// One line for the fault, then one for each question, skipped note and left-out note, and finally
// the suggested title with no newline after it.
std::string described(const QuestionImport &import)
{
    std::string text = "fault " + quoted(import.fault) + "\n";
    for (const BankQuestion &question : import.questions) {
        text += "question ";
        std::ostringstream out;
        PrintTo(question, &out);
        text += out.str() + "\n";
    }
    for (const ImportNote &note : import.skipped)
        text += "skipped " + quoted(note.name) + ": " + quoted(note.reason) + "\n";
    for (const ImportNote &note : import.leftOut)
        text += "left out " + quoted(note.name) + ": " + quoted(note.reason) + "\n";
    return text + "title " + quoted(import.suggestedTitle);
}

BankQuestion choice(
    const QString &text, const QStringList &answers, int right, const QStringList &explanation)
{
    BankQuestion question;
    question.text = text;
    question.answers = answers;
    // QList::value gives a default, empty string when right is out of range, instead of failing.
    question.key = answers.value(right);
    question.explanation = explanation;
    return question;
}

QString samplePath(const QString &name)
{
    // Sample files live in the directory that the VELT_QUESTION_SAMPLES macro names.
    return QDir(QStringLiteral(VELT_QUESTION_SAMPLES)).filePath(name);
}

QByteArray sample(const QString &name)
{
    return fileContent(samplePath(name));
}

QByteArray windows1251(const QString &text)
{
    // Gives the bytes of text in the Windows-1251 code page, for rows that feed a reader text that
    // is not UTF-8.
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

} // namespace ImportFixture

} // namespace Velt
