// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/giftwriter.h"

#include "bank/banksettings.h"
#include "bank/messagequote.h"
#include "question_formats/htmltext.h"
#include "question_formats/moodlenames.h"
#include "question_formats/richtext.h"

#include <QRegularExpression>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

QString giftEscaped(const QString &text)
{
    static const QRegularExpression lineBreak(u"\r\n|[\n\r\u2028\u2029]"_s);
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        if (c == u'\\' || c == u'~' || c == u'=' || c == u'#' || c == u'{' || c == u'}' || c == u':')
            escaped += u'\\';
        escaped += c;
    }
    return escaped.replace(lineBreak, u"\\n"_s);
}

// A text in the format that keeps it whole, named where it is not the one
// its question's parts take by default, or where what it starts with would
// be taken for a format or a share of the marks.
QString giftText(const QString &text, TextFormat byDefault)
{
    // The reader trims each text, so a text with a space at either end goes as HTML through
    // textToHtml and any other goes as plain.
    const bool endsBlank = text.startsWith(u' ') || text.endsWith(u' ');
    const TextFormat format = endsBlank ? TextFormat::Html : TextFormat::Plain;
    QString written = giftEscaped(format == TextFormat::Html ? textToHtml(text) : text);
    // The format name is left out only when it matches the default and the text starts with
    // neither "[" nor "%", which the reader would take for a format or a share. Since Html and
    // Plain never equal MoodleAuto, the question's own text always carries its name.
    if (format == byDefault && !written.startsWith(u'[') && !written.startsWith(u'%'))
        return written;
    return (format == TextFormat::Html ? u"[html]"_s : u"[plain]"_s) + written;
}

QString questionGift(const BankQuestion &question, const QString &name)
{
    const QString text = giftText(question.text, TextFormat::MoodleAuto);
    // The question's own format is the default of its other parts.
    const TextFormat format = text.startsWith(u"[html]"_s) ? TextFormat::Html : TextFormat::Plain;
    QString gift = u"::"_s + giftEscaped(name) + u"::"_s + text + u"{\n"_s;
    // No key, or a key matching no answer, gives -1 and a "~" for every answer; with duplicate
    // texts only the first is marked right.
    const qsizetype right = question.key ? question.answers.indexOf(*question.key) : -1;
    for (qsizetype a = 0; a < question.answers.size(); ++a)
        gift += (a == right ? u"\t="_s : u"\t~"_s) + giftText(question.answers.at(a), format) + u'\n';
    if (!question.explanation.isEmpty())
        gift += u"\t####"_s + giftText(question.explanation.join(kBankLineBreak), format) + u'\n';
    return gift + u"}\n"_s;
}

} // namespace

GiftExport writeGift(const BankFile &bank)
{
    GiftExport exported;
    QString gift;
    const QString title = readSettings(bank.settings).title.simplified();
    // Only a title that is not blank once simplified makes a category line.
    if (!title.isEmpty())
        gift += u"$CATEGORY: "_s + categoryPath(title) + u"\n\n"_s;
    const int count = static_cast<int>(bank.questions.size());
    for (int q = 0; q < count; ++q) {
        const BankQuestion &question = bank.questions[static_cast<std::size_t>(q)];
        gift += questionGift(question, exportedName(question, q, count)) + u'\n';
        // A question with a figure is written without it and listed in leftOut, its description
        // named too when it has one.
        if (question.figureFile.isEmpty() && question.figureBytes.isEmpty())
            continue;
        exported.leftOut << (question.figureText.isEmpty()
                ? u"%1: чертежът %2 не влиза в GIFT, който не носи картинки."_s.arg(
                    questionLabel(q), quotedName(question.figureFile))
                : u"%1: чертежът %2 и описанието му не влизат в GIFT, който не носи картинки."_s.arg(
                    questionLabel(q), quotedName(question.figureFile)));
    }
    exported.bytes = gift.toUtf8();
    return exported;
}

} // namespace Velt
