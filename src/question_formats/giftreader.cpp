// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/giftreader.h"

#include "question_formats/choicequestion.h"
#include "question_formats/moodlenames.h"
#include "question_formats/moodletypes.h"
#include "question_formats/textdecode.h"
#include "question_formats/textlines.h"

#include <QList>
#include <QRegularExpression>

#include <utility>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// While a question is taken apart, each character written after a "\"
// stands as a noncharacter of its own, so that none of them counts as
// GIFT's; each text gets them back once it is cut out, as Moodle does with
// its placeholders. The file's own noncharacters, which no text may hold,
// are replaced first.
const QString kEscapable = u":#={}~"_s;
// The six characters of kEscapable map to 0xFDD0 to 0xFDD5, inside the block 0xFDD0 to 0xFDEF that
// isNoncharacter tests as a whole.
constexpr char16_t kFirstStandIn = 0xFDD0;
constexpr char16_t kLastNoncharacter = 0xFDEF;

bool isNoncharacter(QChar c)
{
    return c.unicode() >= kFirstStandIn && c.unicode() <= kLastNoncharacter;
}

// Returns the block untouched when it has no backslash and no noncharacter. Otherwise each
// character of kEscapable after a backslash becomes 0xFDD0 plus its index, so "a\=b" becomes "a",
// 0xFDD2, "b". "\n" becomes a line break and "\\" one backslash, so in "\\~" the tilde stays
// GIFT's. A backslash before anything else is kept as it is.
QString withStandIns(const QString &block)
{
    static const QRegularExpression noncharacter(u"[\\x{FDD0}-\\x{FDEF}]"_s);
    if (!block.contains(u'\\') && !block.contains(noncharacter))
        return block;
    QString text;
    text.reserve(block.size());
    for (qsizetype i = 0; i < block.size(); ++i) {
        const QChar c = block.at(i);
        const QChar next = i + 1 < block.size() ? block.at(i + 1) : QChar();
        const qsizetype escaped = kEscapable.indexOf(next);
        if (isNoncharacter(c)) {
            text += QChar(QChar::ReplacementCharacter);
        } else if (c == u'\\' && escaped >= 0) {
            text += QChar(static_cast<char16_t>(kFirstStandIn + escaped));
            ++i;
        } else if (c == u'\\' && (next == u'n' || next == u'\\')) {
            text += next == u'n' ? QChar(u'\n') : next;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

// Turns each character of the escapable range back into its sign. It is called only on texts
// already cut out, so the signs no longer split anything.
QString restored(QString text)
{
    for (qsizetype standIn = 0; standIn < kEscapable.size(); ++standIn)
        text.replace(QChar(static_cast<char16_t>(kFirstStandIn + standIn)), kEscapable.at(standIn));
    return text;
}

// A text with the format that may stand before it in brackets, Moodle's
// default being the question's own; the text restored and trimmed.
RichText withFormat(QStringView written, TextFormat byDefault)
{
    static const std::pair<QLatin1StringView, TextFormat> kFormats[] = {
        { QLatin1StringView("moodle"), TextFormat::MoodleAuto },
        { QLatin1StringView("html"), TextFormat::Html },
        { QLatin1StringView("plain"), TextFormat::Plain },
        { QLatin1StringView("markdown"), TextFormat::Markdown },
    };
    QStringView text = written;
    TextFormat format = byDefault;
    // Only a name from the list, spelled exactly, is taken: "[html]<b>x</b>" gives Html and
    // "<b>x</b>", while "[HTML]x" or "[foo]x" keeps its brackets and the default format.
    const qsizetype end = written.indexOf(u']');
    if (written.startsWith(u'[') && end > 0) {
        const QStringView name = written.sliced(1, end - 1);
        for (const auto &[spelling, named] : kFormats) {
            if (name == spelling) {
                text = written.sliced(end + 1);
                format = named;
                break;
            }
        }
    }
    return { trimmedAsMoodle(restored(text.toString())), format };
}

// Lines are joined by single line breaks, and the reserve counts one break for each line.
QString joined(const QList<QStringView> &lines)
{
    qsizetype size = 0;
    for (const QStringView line : lines)
        size += line.size() + 1;
    QString text;
    text.reserve(size);
    for (const QStringView line : lines) {
        if (!text.isEmpty())
            text += u'\n';
        text += line;
    }
    return text;
}

// The answers of a multiple-choice question, each with the "=" that starts
// it if any, as Moodle cuts them: at every "~" and before every "=". Each
// sign is found once by Qt's own search, however long the text.
QList<QStringView> answerParts(QStringView answers)
{
    // Keeps the next position of each sign and cuts at the nearer one: "=a~b=c" gives "", "=a",
    // "b" and "=c", each "=" staying with its answer and each "~" dropped.
    QList<QStringView> parts;
    qsizetype start = 0;
    qsizetype tilde = answers.indexOf(u'~');
    qsizetype equals = answers.indexOf(u'=');
    while (tilde >= 0 || equals >= 0) {
        const bool atTilde = equals < 0 || (tilde >= 0 && tilde < equals);
        const qsizetype cut = atTilde ? tilde : equals;
        parts << answers.sliced(start, cut - start);
        start = atTilde ? cut + 1 : cut;
        if (atTilde)
            tilde = answers.indexOf(u'~', cut + 1);
        else
            equals = answers.indexOf(u'=', cut + 1);
    }
    parts << answers.sliced(start);
    return parts;
}

// Moodle's type of a question by its answers, as its GIFT reader tells it.
QString giftType(QStringView answers)
{
    // The order of the checks decides: a leading "#" makes the question numerical before any "~"
    // is seen, and a "~" makes it multichoice before "->" is looked for. "T#right" is truefalse
    // because its feedback is cut off first; the truth words are case-sensitive.
    if (answers.isEmpty())
        return u"essay"_s;
    if (answers.startsWith(u'#'))
        return u"numerical"_s;
    if (answers.contains(u'~'))
        return u"multichoice"_s;
    if (answers.contains(u'=') && answers.contains(u"->"))
        return u"matching"_s;
    const qsizetype feedback = answers.indexOf(u'#');
    const QStringView truth = feedback > 0 ? trimmedAsMoodle(answers.first(feedback)) : answers;
    const bool isTruth = truth == u"T" || truth == u"TRUE" || truth == u"F" || truth == u"FALSE";
    return isTruth ? u"truefalse"_s : u"shortanswer"_s;
}

class GiftReader
{
public:
    QuestionImport read(const QString &text)
    {
        QList<QStringView> block;
        // A blank line ends the question. Once the import is full, the lines still go by but no
        // block is read, categories included.
        const auto endBlock = [&] {
            if (!block.isEmpty() && !importFull(m_import))
                readBlock(trimmedAsMoodle(withStandIns(joined(block))));
            block.clear();
        };
        forEachLine(text, [&](QStringView line) {
            const QStringView trimmed = trimmedAsMoodle(line);
            if (trimmed.isEmpty())
                endBlock();
            else if (!trimmed.startsWith(u"//"))
                block << trimmed;
        });
        endBlock();
        m_import.format = QuestionFormat::Gift;
        // The import is moved out, so each reader reads once; readGiftText makes a new one for
        // each call.
        return std::move(m_import);
    }

private:
    void readBlock(const QString &block)
    {
        QStringView text = block;
        if (text.isEmpty())
            return;
        if (text.startsWith(u"$CATEGORY:")) {
            // Skips the 10 characters of "$CATEGORY:". A later category's title replaces an
            // earlier one, and an empty title leaves the earlier one in place.
            const QString title = categoryTitle(restored(text.sliced(10).toString()).trimmed());
            if (!title.isEmpty())
                m_import.suggestedTitle = title;
            return;
        }
        if (importFull(m_import))
            return;
        // Counted before any check, so skipped questions take a place too.
        ++m_place;
        QString name;
        if (text.startsWith(u"::")) {
            const qsizetype end = text.indexOf(u"::", 2);
            // A "::" with no closing pair only loses its first two characters and leaves the
            // question unnamed.
            if (end >= 0) {
                name = restored(text.sliced(2, end - 2).toString());
                text = trimmedAsMoodle(text.sliced(end + 2));
            } else {
                text = text.sliced(2);
            }
        }
        const qsizetype start = text.indexOf(u'{');
        const qsizetype finish = text.indexOf(u'}');
        if (start < 0 && finish < 0) {
            skip(name, text, otherTypeReason(u"description"_s));
            return;
        }
        // The block needs exactly one "{" and one "}" after it, so "a {b} c {d}" is refused;
        // escaped braces have already become noncharacters and do not count.
        const bool paired = start >= 0 && finish > start && text.indexOf(u'{', start + 1) < 0
            && text.indexOf(u'}', finish + 1) < 0;
        if (!paired) {
            skip(name, text,
                u"скобите { } на отговорите не са по двойки; пишете „\\{“ и „\\}“ за самите знаци в "
                "текст."_s);
            return;
        }
        // The text around the braces, blanks included, becomes the question's text, so "The {~a
        // =b} sat" becomes "The _____ sat".
        QStringView answers = trimmedAsMoodle(text.sliced(start + 1, finish - start - 1));
        // Answers before the text's end stand for a missing word.
        const QString questionText = text.endsWith(u'}')
            ? text.first(start).toString()
            : text.first(start) + u"_____"_s + text.sliced(finish + 1);
        QStringView generalFeedback;
        // The last "####" wins, so any earlier one stays among the answers.
        const qsizetype general = answers.lastIndexOf(u"####");
        if (general >= 0) {
            generalFeedback = answers.sliced(general + 4);
            answers = trimmedAsMoodle(answers.first(general));
        }
        ChoiceDraft draft;
        draft.text = withFormat(questionText, TextFormat::MoodleAuto);
        const QString type = giftType(answers);
        // Any other type is listed as skipped under the Moodle name that giftType gives, with the
        // text already restored.
        if (type != u"multichoice") {
            skip(name, draft.text.source, otherTypeReason(type));
            return;
        }
        // The general feedback and each answer take the question text's format by default, and a
        // bracketed name overrides it.
        draft.generalFeedback = withFormat(generalFeedback, draft.text.format);
        const bool answerFeedback = readAnswers(answers, draft);
        const QString listed = listedName(name, draft.text.source, m_place);
        ChoiceTake take = takeChoice(draft);
        if (!take.question) {
            m_import.skipped.push_back({ listed, take.reason });
            return;
        }
        m_import.questions.push_back(std::move(*take.question));
        // The question is kept; only the answers' own feedback is dropped and listed.
        if (answerFeedback)
            m_import.leftOut.push_back({ listed, kAnswerFeedbackLeftOut });
    }

    // The answers of a multiple-choice question into the draft; whether any
    // has feedback of its own.
    static bool readAnswers(QStringView answers, ChoiceDraft &draft)
    {
        // Matches a share at the answer's start, such as "%50%" or "%-33.5%". A leading "=" is
        // checked first and gives 100, and an answer with neither gets 0.
        static const QRegularExpression weight(u"^%(-?[0-9]+(?:\\.[0-9]+)?)%"_s);
        QList<QStringView> parts = answerParts(answers);
        // Only an empty first part is dropped, the one before a leading sign; later empty parts
        // stay as blank answers.
        if (!parts.isEmpty() && trimmedAsMoodle(parts.first()).isEmpty())
            parts.removeFirst();
        bool feedback = false;
        for (const QStringView part : std::as_const(parts)) {
            QStringView answer = trimmedAsMoodle(part);
            double fraction = 0;
            const QRegularExpressionMatch share = weight.match(answer);
            if (answer.startsWith(u'=')) {
                fraction = 100;
                answer = answer.sliced(1);
            } else if (share.hasMatch()) {
                fraction = share.capturedView(1).toDouble();
                answer = answer.sliced(share.capturedLength());
            }
            // The first "#" splits off the feedback, which counts only if it is not blank once
            // trimmed.
            const qsizetype hash = answer.indexOf(u'#');
            if (hash >= 0) {
                feedback
                    = feedback || !withFormat(answer.sliced(hash + 1), draft.text.format).source.isEmpty();
                answer = answer.first(hash);
            }
            draft.answers.push_back({ withFormat(trimmedAsMoodle(answer), draft.text.format), fraction });
        }
        return feedback;
    }

    // Named by its title, else by the start of its text, enough of which
    // is read to name it.
    void skip(const QString &name, QStringView text, const QString &reason)
    {
        // Only the first 200 characters are restored and read for the name, however long the block
        // is.
        constexpr qsizetype kNamedFrom = 200;
        m_import.skipped.push_back(
            { listedName(name, restored(text.left(kNamedFrom).toString()), m_place), reason });
    }

    QuestionImport m_import;
    // The question's place in the file, categories aside (the first is 1).
    int m_place = 0;
};

} // namespace

QuestionImport readGiftText(const QString &text)
{
    return GiftReader().read(text);
}

QuestionImport readGift(const QByteArray &bytes)
{
    return readDecodedText(bytes, readGiftText);
}

} // namespace Velt
