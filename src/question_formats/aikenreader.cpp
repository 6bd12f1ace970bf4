// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/aikenreader.h"

#include "bank/banklimits.h"
#include "bank/messagequote.h"
#include "question_formats/choicequestion.h"
#include "question_formats/moodlenames.h"
#include "question_formats/textdecode.h"
#include "question_formats/textlines.h"

#include <QStringList>

#include <optional>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// startsWith is case-sensitive, so a line "answer: B" is read as question text.
constexpr QStringView kAnswerLine = u"ANSWER:";

// Moodle's own test of an answer's line: a capital Latin letter, ")" or
// ".", and a blank, which may be missing.
bool isChoice(QStringView line)
{
    // The blank after the mark is not checked, so "B.Smith" counts as an answer with the text
    // "Smith". Lowercase letters never start an answer.
    return line.size() >= 2 && line.at(0) >= u'A' && line.at(0) <= u'Z'
        && (line.at(1) == u')' || line.at(1) == u'.');
}

struct AikenQuestion
{
    QStringList text;
    QStringList answers;
};

class AikenReader
{
public:
    QuestionImport read(const QString &text)
    {
        qsizetype row = 0;
        // `row` counts every line, blank and one-character lines included, so rowName points at
        // the file's own line.
        forEachLine(text, [&](QStringView written) {
            const QStringView line = trimmedAsMoodle(written);
            // Moodle passes over a line of one character as over a blank one.
            if (line.size() >= 2 && !importFull(m_import)) {
                if (line.startsWith(kAnswerLine))
                    readAnswerLine(line, row);
                else if (isChoice(line))
                    readChoice(line, row);
                else
                    readText(line.toString());
            }
            ++row;
        });
        // A question still open at the end of the file has no ANSWER line and is listed as
        // skipped.
        if (m_open && !importFull(m_import))
            unfinished();
        m_import.format = QuestionFormat::Aiken;
        // Moves the import out, so each reader serves a single read, as readAikenText uses it.
        return std::move(m_import);
    }

private:
    static QString rowName(qsizetype row) { return u"Ред %1"_s.arg(row + 1); }

    void readChoice(QStringView line, qsizetype row)
    {
        if (!m_open) {
            m_import.skipped.push_back({ rowName(row),
                u"отговорът %1 няма въпрос преди себе си."_s.arg(quotedText(line.toString())) });
            return;
        }
        // Drops the letter and the mark. Answers keep the order they are written in, and the
        // letter written before them is never compared with their place.
        m_open->answers << trimmedAsMoodle(line.sliced(2)).toString();
    }

    void readText(const QString &line)
    {
        // Text lines gather into one question only until its first answer. A text line after
        // answers starts a new question and lists the open one as unfinished.
        if (m_open && m_open->answers.isEmpty()) {
            m_open->text << line;
            return;
        }
        if (m_open)
            unfinished();
        m_open = AikenQuestion { { line }, {} };
        ++m_place;
    }

    void unfinished()
    {
        skip(u"след отговорите няма ред „ANSWER: “ с буквата на верния."_s);
        m_open.reset();
    }

    void skip(const QString &reason)
    {
        // Names the open question by its joined text and its place, so it is only called while
        // m_open holds a question.
        m_import.skipped.push_back({ listedName({}, m_open->text.join(u' '), m_place), reason });
    }

    void readAnswerLine(QStringView line, qsizetype row)
    {
        if (!m_open) {
            m_import.skipped.push_back({ rowName(row), u"редът „ANSWER:“ няма въпрос преди себе си."_s });
            return;
        }
        // Takes only the first character after the colon, so "ANSWER: BC" means B. A lowercase "b"
        // gives 33, which is out of range.
        const QString letter = trimmedAsMoodle(line.sliced(kAnswerLine.size())).left(1).toString();
        const int right = letter.isEmpty() ? -1 : letter.at(0).unicode() - u'A';
        ChoiceDraft draft;
        draft.text = { m_open->text.join(kBankLineBreak), TextFormat::Plain };
        for (qsizetype a = 0; a < m_open->answers.size(); ++a)
            draft.answers.push_back(
                { { m_open->answers.at(a), TextFormat::Plain }, a == right ? 100.0 : 0.0 });
        // The letter is checked here only for a count the test takes; any other count is refused
        // by takeChoice with its own reason. With four answers and "ANSWER: E", right is 4, and
        // the message names A to D.
        const bool counted = m_open->answers.size() >= BankLimits::kMinAnswers
            && m_open->answers.size() <= BankLimits::kMaxAnswers;
        if (counted && (right < 0 || right >= m_open->answers.size())) {
            const QChar last(static_cast<char16_t>(u'A' + m_open->answers.size() - 1));
            skip(letter.isEmpty()
                    ? u"след „ANSWER:“ няма буква."_s
                    : u"след „ANSWER:“ стои %1, а отговорите са с латинските букви от A до %2."_s.arg(
                        quotedText(letter), last));
            m_open.reset();
            return;
        }
        ChoiceTake take = takeChoice(draft);
        if (take.question)
            m_import.questions.push_back(std::move(*take.question));
        else
            skip(take.reason);
        // Cleared whether the question was taken or skipped, so the next text line begins a new
        // question.
        m_open.reset();
    }

    QuestionImport m_import;
    // The question being read; empty between questions.
    std::optional<AikenQuestion> m_open;
    // The question's place in the file (the first is 1).
    int m_place = 0;
};

} // namespace

QuestionImport readAikenText(const QString &text)
{
    return AikenReader().read(text);
}

QuestionImport readAiken(const QByteArray &bytes)
{
    return readDecodedText(bytes, readAikenText);
}

} // namespace Velt
