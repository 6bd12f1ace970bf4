// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_formats/choicequestion.h"

#include "bank/banklimits.h"

#include <QStringList>

#include <cmath>

namespace Velt {

using namespace Qt::StringLiterals;

const QString kAnswerFeedbackLeftOut
    = u"обратната връзка към отговорите не влиза в теста, който няма къде да я покаже."_s;

namespace {

// Fractions are percentages of the marks: 100 is a right answer and 0 a wrong one.
constexpr double kAllMarks = 100.0;
// Moodle keeps fractions to seven places.
constexpr double kSameFraction = 1e-6;
// HTML that would need more than this to make a text of the test's longest
// is not read at all: reading it would only find it too long.
constexpr qsizetype kMaxSourceLength = qsizetype(100) * BankLimits::kMaxTextLength;

// Three Bulgarian forms: none, a singular for one, and a plural for every other count.
QString answerCount(std::size_t count)
{
    if (count == 0)
        return u"няма отговори"_s;
    if (count == 1)
        return u"има 1 отговор"_s;
    return u"има %1 отговора"_s.arg(count);
}

QString percent(double fraction)
{
    // Up to seven significant digits, with a decimal comma: 33.333333 becomes "33,33333" and 50
    // becomes "50".
    return QString::number(fraction, 'g', 7).replace(u'.', u',');
}

// Why the answers' marks make no question of one right answer; empty when
// they do.
QString marksFault(const std::vector<ChoiceAnswer> &answers)
{
    // Each answer must lie within kSameFraction of 100 or of 0. The first other one returns at
    // once by its 1-based place, so {100, 0, 50} names answer 3 with "50 %", and {100, 100}
    // reports two right answers.
    int full = 0;
    for (std::size_t a = 0; a < answers.size(); ++a) {
        const double fraction = answers.at(a).fraction;
        if (std::abs(fraction - kAllMarks) < kSameFraction) {
            ++full;
        } else if (std::abs(fraction) >= kSameFraction) {
            return u"отговор %1 носи %2 % от точките; въпрос на теста има един верен отговор (100 %) "
                   "и неверни (0 %)."_s.arg(a + 1)
                       .arg(percent(fraction));
        }
    }
    if (full == 0)
        return u"нито един отговор не носи всички точки (100 %), а въпрос на теста има точно един "
               "верен."_s;
    if (full > 1)
        return u"има %1 верни отговора (по 100 %), а въпрос на теста има точно един."_s.arg(full);
    return {};
}

qsizetype characters(const QString &text)
{
    // Counts code points, so a character outside the BMP counts once, not as its two UTF-16 units.
    return QStringView(text).toUcs4().size();
}

// `what` says what is long, its adjective agreeing ("е дълъг", "е дълго").
QString lengthFault(const QString &what, const QString &text)
{
    const qsizetype length = characters(text);
    if (length <= BankLimits::kMaxTextLength)
        return {};
    return u"%1 %2 знака, а текст в теста може да е най-много %3."_s.arg(what).arg(length).arg(
        BankLimits::kMaxTextLength);
}

// The length of a text as written, its pictures aside: a picture may be
// written out whole in its tag, and is judged as a picture.
qsizetype sourceLength(const RichText &text)
{
    // Only HTML, or Moodle's auto format, that holds an "<img" in any letter case is measured
    // without its pictures; other texts count every UTF-16 unit of their source.
    const bool html = text.format == TextFormat::Html || text.format == TextFormat::MoodleAuto;
    return html && text.source.contains(u"<img"_s, Qt::CaseInsensitive) ? withoutImages(text.source).size()
                                                                        : text.source.size();
}

QString sourceFault(const ChoiceDraft &draft)
{
    // Checks the question text, then the feedback, then each answer, and the first one too long
    // wins. This runs before readRichText so that oversized HTML is never parsed.
    const auto tooLong = [](const RichText &text) { return sourceLength(text) > kMaxSourceLength; };
    if (tooLong(draft.text))
        return u"текстът на въпроса е записан с %1 знака, а текст в теста може да е най-много %2."_s
            .arg(sourceLength(draft.text))
            .arg(BankLimits::kMaxTextLength);
    if (tooLong(draft.generalFeedback))
        return u"обяснението е записано с %1 знака, а ред от обяснение в теста може да е най-много %2."_s
            .arg(sourceLength(draft.generalFeedback))
            .arg(BankLimits::kMaxTextLength);
    for (std::size_t a = 0; a < draft.answers.size(); ++a) {
        if (tooLong(draft.answers.at(a).text))
            return u"отговор %1 е записан с %2 знака, а текст в теста може да е най-много %3."_s.arg(a + 1)
                .arg(sourceLength(draft.answers.at(a).text))
                .arg(BankLimits::kMaxTextLength);
    }
    return {};
}

// The first text of the question longer than the test's texts may be.
QString textsFault(const BankQuestion &question)
{
    // Each loop also tests `fault`, so only the first overlong text is reported: question,
    // answers, explanation lines, then the figure's description.
    QString fault = lengthFault(u"текстът на въпроса е дълъг"_s, question.text);
    for (qsizetype a = 0; fault.isEmpty() && a < question.answers.size(); ++a)
        fault = lengthFault(u"отговор %1 е дълъг"_s.arg(a + 1), question.answers.at(a));
    for (qsizetype line = 0; fault.isEmpty() && line < question.explanation.size(); ++line)
        fault = lengthFault(u"ред %1 на обяснението е дълъг"_s.arg(line + 1), question.explanation.at(line));
    if (fault.isEmpty())
        fault = lengthFault(u"описанието на картинката е дълго"_s, question.figureText);
    return fault;
}

ChoiceTake refused(const QString &reason)
{
    return { std::nullopt, reason };
}

} // namespace

bool importFull(QuestionImport &import)
{
    // Taken and skipped questions count alike. At exactly the limit the note is appended, which
    // lifts `held` above the limit, so later calls return true without adding another.
    const std::size_t held = import.questions.size() + import.skipped.size();
    const auto limit = static_cast<std::size_t>(ImportLimits::kMaxQuestions);
    if (held < limit)
        return false;
    if (held == limit)
        import.skipped.push_back({ u"Файлът"_s,
            u"има повече от %1 въпроса; тези след тях не се четат."_s.arg(ImportLimits::kMaxQuestions) });
    return true;
}

ChoiceTake takeChoice(const ChoiceDraft &given)
{
    ChoiceDraft draft;
    draft.text = given.text;
    draft.generalFeedback = given.generalFeedback;
    // Answers whose trimmed text is empty are dropped before counting, along with their marks.
    // From here on every answer number counts only the kept answers.
    for (const ChoiceAnswer &answer : given.answers) {
        if (!trimmedAsMoodle(answer.text.source).isEmpty())
            draft.answers.push_back(answer);
    }
    const std::size_t count = draft.answers.size();
    if (count < static_cast<std::size_t>(BankLimits::kMinAnswers)
        || count > static_cast<std::size_t>(BankLimits::kMaxAnswers))
        return refused(u"%1, а въпрос на теста има от %2 до %3."_s.arg(answerCount(count))
                           .arg(BankLimits::kMinAnswers)
                           .arg(BankLimits::kMaxAnswers));
    // Marks and source lengths are judged before any HTML is read.
    if (QString fault = marksFault(draft.answers); !fault.isEmpty())
        return refused(fault);
    if (QString fault = sourceFault(draft); !fault.isEmpty())
        return refused(fault);

    BankQuestion question;
    const HtmlContent text = readRichText(draft.text);
    question.text = text.text;
    for (std::size_t a = 0; a < count; ++a) {
        const HtmlContent answer = readRichText(draft.answers.at(a).text);
        if (!answer.images.empty())
            return refused(u"отговор %1 има картинка, а отговорите в теста са само текст."_s.arg(a + 1));
        question.answers << answer.text;
        // marksFault has already ensured that exactly one answer is within kSameFraction of 100,
        // so the key is set once.
        if (std::abs(draft.answers.at(a).fraction - kAllMarks) < kSameFraction)
            question.key = answer.text;
    }
    const HtmlContent feedback = readRichText(draft.generalFeedback);
    if (!feedback.images.empty())
        return refused(u"обяснението има картинка, а обяснението в теста е само текст."_s);
    // An empty feedback leaves the explanation as it is; otherwise each line break makes a
    // separate explanation line.
    if (!feedback.text.isEmpty())
        question.explanation = feedback.text.split(kBankLineBreak);

    // Only pictures in the question's text can become its figure, and the files given with the
    // draft are searched for the picture's bytes.
    if (text.images.size() > 1)
        return refused(u"въпросът има %1 картинки, а въпрос на теста има най-много един чертеж."_s.arg(
            text.images.size()));
    if (text.images.size() == 1) {
        PictureTake picture = takePicture(text.images.front().source, given.files);
        if (!picture.reason.isEmpty())
            return refused(picture.reason);
        question.figureFile = picture.fileName;
        question.figureBytes = std::move(picture.bytes);
        // The image's alt text becomes the figure's description, which textsFault then measures.
        question.figureText = text.images.front().alt;
    }
    // The final check measures the read texts in code points, after HTML has been turned into
    // plain text.
    if (QString fault = textsFault(question); !fault.isEmpty())
        return refused(fault);
    return { std::move(question), {} };
}

} // namespace Velt
