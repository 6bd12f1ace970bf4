// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/bankcheck.h"

#include "bank/banksettings.h"
#include "bank/lookalike.h"
#include "bank/messagequote.h"
#include "bank/textcharacters.h"

#include <QHash>

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Line breaks and tabs lay out as expected; every other control character
// is invisible in the window or cuts the text short.
bool isForbiddenControl(char32_t c)
{
    return QChar::category(c) == QChar::Other_Control && c != U'\t' && c != U'\n' && c != U'\r';
}

// No-break spaces look like blanks but do not let the box wrap there.
bool breaksLine(char32_t c)
{
    return QChar::isSpace(c) && c != 0x00A0 && c != 0x2007 && c != 0x202F;
}

// A field of the bank as a fault names it: by the label a teacher finds it
// by in bank.json, and by its place for an editor.
struct Target
{
    QString label;
    BankPlace place;
};

using Faults = QList<BankFault>;

BankPlace placeOf(BankPlace::Field field, int question = -1, qsizetype row = -1)
{
    return { field, question, static_cast<int>(row) };
}

// The first character that `forbidden` picks, told in `fault` by the label
// of its text and its position.
template<typename Forbidden>
void reportFirst(const QList<uint> &characters, Forbidden forbidden, const QString &fault,
    const Target &target, Faults &faults)
{
    const auto found = std::find_if(characters.cbegin(), characters.cend(), forbidden);
    if (found != characters.cend())
        faults.append({ target.place, fault.arg(target.label).arg(found - characters.cbegin() + 1) });
}

// Checks what every text of the bank must keep, whatever it is for.
// Positions are counted in characters from 1, as the teacher counts them.
void checkText(const QString &text, const Target &target, Faults &faults)
{
    using namespace BankLimits;
    const QList<uint> characters = text.toUcs4();
    reportFirst(characters, isForbiddenControl,
        u"%1: управляващ знак на позиция %2; в текст са позволени само нов ред и табулация."_s, target,
        faults);
    reportFirst(characters, isBidiControl,
        u"%1: знак за посока на писането на позиция %2; с него прозорецът показва текста в "
        "друг ред, а не както е записан."_s,
        target, faults);
    if (characters.size() > kMaxTextLength) {
        faults.append({ target.place,
            u"%1: текстът е дълъг %2 знака, а може да е най-много %3."_s.arg(target.label)
                .arg(characters.size())
                .arg(kMaxTextLength) });
    }
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= characters.size(); ++i) {
        if (i < characters.size() && !breaksLine(characters.at(i)))
            continue;
        if (i - runStart > kMaxUnbrokenRun) {
            faults.append({ target.place,
                u"%1: %2 знака подред без интервал, от позиция %3; прозорецът може да "
                "пренесе на нов ред най-много %4."_s.arg(target.label)
                    .arg(i - runStart)
                    .arg(runStart + 1)
                    .arg(kMaxUnbrokenRun) });
            break;
        }
        runStart = i + 1;
    }
}

// The window starts a new line at each of these; "\r\n" is one break.
bool isLineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029;
}

bool isSecondOfPair(const QList<uint> &characters, qsizetype i)
{
    return characters.at(i) == U'\n' && i > 0 && characters.at(i - 1) == U'\r';
}

// A question whose box shows its first lines and scrolls the rest: a line
// that shows something beyond those stands out of sight. Empty lines at the
// end hide nothing.
void checkQuestionLines(const QString &text, const Target &target, Faults &faults)
{
    using BankLimits::kMaxQuestionLines;
    const QList<uint> characters = text.toUcs4();
    qsizetype line = 1;
    qsizetype lastShown = 1;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (isLineBreak(characters.at(i)) && !isSecondOfPair(characters, i))
            ++line;
        else if (isVisible(characters.at(i)))
            lastShown = line;
    }
    if (lastShown > kMaxQuestionLines)
        faults.append({ target.place,
            u"%1: текстът продължава до ред %2, а полето на въпроса показва %3 реда; ученикът вижда "
            "първите %3 и не разбира, че има още. Съберете въпроса в %3 реда."_s.arg(target.label)
                .arg(lastShown)
                .arg(kMaxQuestionLines) });
}

// The editor's field of an answer holds one line, and so does the question
// with the answer in its blank in phrase mode.
void checkOneLine(const QString &text, const Target &target, Faults &faults)
{
    reportFirst(text.toUcs4(), isLineBreak,
        u"%1: знак за нов ред на позиция %2; отговорът трябва да е на един ред, както го показва полето "
        "му в редактора."_s,
        target, faults);
}

QString rowLabel(const QString &label, qsizetype row)
{
    return u"%1, ред %2"_s.arg(label).arg(row + 1);
}

// A settings line by what it does, as the editor shows it; only a line past
// the six, which does nothing, by its number.
QString settingsLabel(qsizetype row)
{
    switch (row) {
    case 0:
        return u"Първият ред на настройките"_s;
    case SettingsRow::kPhraseMode:
        return u"Редът за режима на фраза"_s;
    case SettingsRow::kGuessingCheck:
        return u"Редът за проверката за налучкване"_s;
    case SettingsRow::kTitle:
        return u"Заглавието на теста"_s;
    case SettingsRow::kExplanations:
        return u"Редът за решенията в прегледа"_s;
    case SettingsRow::kReviewButtons:
        return u"Редът за бутоните „Напред“ и „Назад“ в прегледа"_s;
    default:
        return rowLabel(u"Настройки"_s, row);
    }
}

QString noteLabel(qsizetype row)
{
    return rowLabel(u"Бележка"_s, row);
}

// The lines of the settings or of the note, each checked as a text.
template<typename Label>
void checkLines(const QStringList &lines, Label label, BankPlace::Field field, Faults &faults)
{
    for (qsizetype row = 0; row < lines.size(); ++row)
        checkText(lines.at(row), { label(row), placeOf(field, -1, row) }, faults);
}

// A text with nothing to see leaves an empty box. Its characters are named,
// since the teacher cannot see them either.
void checkVisible(const QString &text, const Target &target, Faults &faults)
{
    const QList<uint> characters = text.toUcs4();
    if (std::any_of(characters.cbegin(), characters.cend(), isVisible))
        return;
    faults.append({ target.place,
        u"%1: няма нито един видим знак, а само %2."_s.arg(target.label, characterKinds(characters)) });
}

// A text that is empty or only blanks has a message of its own kind, made
// by blankFault only when it is needed; any other text must show something.
template<typename BlankFault>
void checkShown(const QString &text, const Target &target, BlankFault blankFault, Faults &faults)
{
    if (isBlank(text))
        faults.append({ target.place, blankFault() });
    else
        checkVisible(text, target, faults);
}

// The title heads the window throughout the test.
void checkTitle(const QStringList &settings, Faults &faults)
{
    if (settings.size() <= SettingsRow::kTitle)
        return;
    const Target target { settingsLabel(SettingsRow::kTitle),
        placeOf(BankPlace::Field::Settings, -1, SettingsRow::kTitle) };
    checkShown(
        settings.at(SettingsRow::kTitle), target,
        [] { return u"Липсва заглавието на теста или е само от интервали."_s; }, faults);
}

// A switch ending in 2 to 9 turns on only the features that ask for a value
// above 0; with the guessing check, that shows a verdict about a copy of
// question 0 that was never added. Only 0 and 1 mean what a teacher expects.
void checkSwitches(const QStringList &settings, Faults &faults)
{
    for (const int row : { SettingsRow::kPhraseMode, SettingsRow::kGuessingCheck, SettingsRow::kExplanations,
             SettingsRow::kReviewButtons }) {
        if (row >= settings.size())
            continue;
        const QString &line = settings.at(row);
        if (line.endsWith(u'0') || line.endsWith(u'1'))
            continue;
        const QString last
            = line.isEmpty() ? u"редът е празен"_s : u"е "_s + characterSequence(line.toUcs4().last(1));
        faults.append({ placeOf(BankPlace::Field::Settings, -1, row),
            u"%1 %2: последният знак трябва да е 0 (изключено) или 1 (включено), а %3."_s.arg(
                settingsLabel(row), quotedText(line), last) });
    }
}

// " в края", " на позиция 3": where the texts part, as the teacher finds it;
// nothing when they differ whole.
QString differencePlace(const TextDifference &difference)
{
    const bool atStart = difference.position == 0;
    const bool atEnd = difference.sameEnd == 0;
    if (atStart && atEnd)
        return QString();
    if (atStart)
        return u" в началото"_s;
    if (atEnd)
        return u" в края"_s;
    return u" на позиция %1"_s.arg(difference.position + 1);
}

QString fromCharacters(const QList<uint> &characters)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), characters.size());
}

// Where a text parts from one it looks like: "отговор 4 има два интервала в
// края", "отговор 2 има „и“ и отделен знак върху буквата на позиция 3, а
// отговор 1 – „й“". Characters that are others but look the same are named
// by what they are: "отговор 2 има кирилски букви „АВ“, а отговор 1 –
// латински букви „AB“". The text that has characters there is named first.
QString differencePhrase(
    const QString &text, const QString &name, const QString &other, const QString &otherName)
{
    const TextDifference difference = differenceOf(text, other);
    if (difference.onlyFirst.isEmpty() && !difference.onlySecond.isEmpty())
        return differencePhrase(other, otherName, text, name);
    const bool otherCharacters
        = shownForm(fromCharacters(difference.onlyFirst)) != shownForm(fromCharacters(difference.onlySecond));
    const auto sequence = otherCharacters ? namedCharacterSequence : characterSequence;
    QString has = u"%1 има %2%3"_s.arg(name, sequence(difference.onlyFirst), differencePlace(difference));
    if (difference.onlySecond.isEmpty())
        return has;
    return u"%1, а %2 – %3"_s.arg(has, otherName, sequence(difference.onlySecond));
}

QStringList lookAlikeForms(const QStringList &texts)
{
    QStringList forms;
    forms.reserve(texts.size());
    for (const QString &text : texts)
        forms << lookAlikeForm(text);
    return forms;
}

// Two answers that the pupil sees as one answer twice and cannot tell apart:
// the same text given twice, or two texts drawn alike, at most one of which
// matches the key. Answers with nothing to see are refused on their own. The
// fault stands beside the later of the two.
void checkAnswersApart(
    const QStringList &answers, const QStringList &forms, const QString &label, int q, Faults &faults)
{
    QHash<QString, qsizetype> firstOfText;
    QHash<QString, qsizetype> firstOfForm;
    for (qsizetype row = 0; row < answers.size(); ++row) {
        const QString &answer = answers.at(row);
        if (forms.at(row).isEmpty())
            continue;
        const auto same = firstOfText.constFind(answer);
        if (same != firstOfText.cend()) {
            faults.append({ placeOf(BankPlace::Field::Answer, q, row),
                u"%1: отговор %2 %3 е същият като отговор %4; ученикът не може да ги различи."_s.arg(
                    label, QString::number(row + 1), quotedText(answer), QString::number(*same + 1)) });
            continue;
        }
        firstOfText.insert(answer, row);
        const auto first = firstOfForm.constFind(forms.at(row));
        if (first == firstOfForm.cend()) {
            firstOfForm.insert(forms.at(row), row);
            continue;
        }
        const QString firstName = u"отговор %1"_s.arg(*first + 1);
        const QString secondName = u"отговор %1"_s.arg(row + 1);
        faults.append({ placeOf(BankPlace::Field::Answer, q, row),
            u"%1: %2 %3 и %4 %5 изглеждат еднакво, но %6."_s.arg(label, firstName,
                quotedText(answers.at(*first)), secondName, quotedText(answer),
                differencePhrase(answer, secondName, answers.at(*first), firstName)) });
    }
}

// "; изглежда като отговор 2 „a2“, но верният отговор има интервал в края"
// when the key looks like an answer,
// so that the teacher sees the difference that the window hides.
QString lookAlikeHint(const QString &key, const QStringList &answers, const QStringList &forms)
{
    const QString form = lookAlikeForm(key);
    const qsizetype row = form.isEmpty() ? -1 : forms.indexOf(form);
    if (row < 0)
        return QString();
    return u"; изглежда като отговор %1 %2, но %3"_s.arg(row + 1).arg(quotedText(answers.at(row)),
        differencePhrase(key, u"верният отговор"_s, answers.at(row), u"отговорът"_s));
}

void checkKey(
    const BankQuestion &question, const QStringList &forms, const QString &label, int q, Faults &faults)
{
    const BankPlace place = placeOf(BankPlace::Field::Key, q);
    if (!question.key) {
        faults.append({ place, u"%1: липсва верният отговор."_s.arg(label) });
        return;
    }
    const QString &key = *question.key;
    if (key.isEmpty()) {
        faults.append({ place, u"%1: верният отговор е празен."_s.arg(label) });
        return;
    }
    // A key that matches no answer makes the question impossible to answer
    // right; the match is exact because the run compares texts exactly.
    if (!question.answers.contains(key)) {
        faults.append({ place,
            u"%1: верният отговор %2 не съвпада знак по знак с нито един от отговорите%3."_s.arg(
                label, quotedText(key), lookAlikeHint(key, question.answers, forms)) });
        checkText(key, { u"%1, верен отговор"_s.arg(label), place }, faults);
    }
}

// A pupil who cannot see the figure hears its description instead, so a
// figure without one leaves that pupil without the data of the question.
void checkFigureText(const BankQuestion &question, const QString &label, int q, Faults &faults)
{
    const Target target { u"%1, описание на чертежа"_s.arg(label), placeOf(BankPlace::Field::FigureText, q) };
    if (!question.figureFile.isEmpty())
        checkShown(
            question.figureText, target,
            [&] {
                return u"%1: чертежът %2 няма описание с думи за ученик, който не вижда чертежа."_s.arg(
                    label, quotedName(question.figureFile));
            },
            faults);
    checkText(question.figureText, target, faults);
}

// An empty line parts the steps of a solution; a line that only looks empty
// holds characters the teacher did not mean.
void checkExplanation(const QStringList &lines, const QString &label, int q, Faults &faults)
{
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const Target target { rowLabel(label, row), placeOf(BankPlace::Field::Explanation, q, row) };
        if (!lines.at(row).isEmpty())
            checkVisible(lines.at(row), target, faults);
        checkText(lines.at(row), target, faults);
    }
}

void checkAnswerCount(const BankQuestion &question, const QString &label, int q, Faults &faults)
{
    using namespace BankLimits;
    const auto answers = question.answers.size();
    if (answers < kMinAnswers || answers > kMaxAnswers)
        faults.append({ placeOf(BankPlace::Field::Answer, q),
            u"%1: има %2, а трябва да са от %3 до %4."_s.arg(label)
                .arg(answers == 1 ? u"1 отговор"_s : u"%1 отговора"_s.arg(answers))
                .arg(kMinAnswers)
                .arg(kMaxAnswers) });
}

void checkSettingsRows(const BankFile &bank, Faults &faults)
{
    if (bank.settings.size() != BankLimits::kSettingsRows)
        faults.append({ placeOf(BankPlace::Field::Settings),
            u"Настройките трябва да са %1 реда, а са %2."_s.arg(BankLimits::kSettingsRows)
                .arg(bank.settings.size()) });
}

void checkRunCount(const BankFile &bank, Faults &faults)
{
    using namespace BankLimits;
    const int runCount = runQuestionCount(bank);
    if (runCount < kMinRunQuestions || runCount > kMaxRunQuestions)
        faults.append({ placeOf(BankPlace::Field::Bank),
            u"Тестът трябва да има от %1 до %2 въпроса заедно с копието за "
            "проверка за налучкване, а има %3."_s.arg(kMinRunQuestions)
                .arg(kMaxRunQuestions)
                .arg(runCount) });
}

void checkQuestion(const BankQuestion &question, int q, bool phraseMode, Faults &faults)
{
    using namespace BankLimits;
    const QString label = questionLabel(q);
    const Target text { u"%1, текст"_s.arg(label), placeOf(BankPlace::Field::QuestionText, q) };
    checkShown(
        question.text, text,
        [&label] { return u"%1: липсва текстът на въпроса или е само от интервали."_s.arg(label); }, faults);
    checkText(question.text, text, faults);
    checkQuestionLines(question.text, text, faults);

    checkAnswerCount(question, label, q, faults);
    for (qsizetype row = 0; row < question.answers.size(); ++row) {
        const Target answer { u"%1, отговор %2"_s.arg(label).arg(row + 1),
            placeOf(BankPlace::Field::Answer, q, row) };
        checkShown(
            question.answers.at(row), answer,
            [&answer] { return u"%1: отговорът е празен или само от интервали."_s.arg(answer.label); },
            faults);
        checkText(question.answers.at(row), answer, faults);
        checkOneLine(question.answers.at(row), answer, faults);
    }
    const QStringList forms = lookAlikeForms(question.answers);
    checkAnswersApart(question.answers, forms, label, q, faults);
    checkKey(question, forms, label, q, faults);
    checkFigureText(question, label, q, faults);
    checkExplanation(question.explanation, u"%1, решение"_s.arg(label), q, faults);

    if (phraseMode && !question.text.contains(u'_'))
        faults.append({ text.place,
            u"%1: в режим на фраза текстът трябва да съдържа празно място, "
            "означено с „_“."_s.arg(label) });
}

} // namespace

int runQuestionCount(const BankFile &bank)
{
    const int stored = static_cast<int>(bank.questions.size());
    return readSettings(bank.settings).guessingCheck ? stored + 1 : stored;
}

QStringList faultMessages(const QList<BankFault> &faults)
{
    QStringList messages;
    messages.reserve(faults.size());
    for (const BankFault &fault : faults)
        messages << fault.message;
    return messages;
}

QList<BankFault> placedTestFaults(const BankFile &bank)
{
    Faults faults;
    checkSettingsRows(bank, faults);
    checkSwitches(bank.settings, faults);
    checkLines(bank.settings, settingsLabel, BankPlace::Field::Settings, faults);
    checkTitle(bank.settings, faults);
    checkLines(bank.note, noteLabel, BankPlace::Field::Note, faults);
    checkRunCount(bank, faults);
    return faults;
}

QList<BankFault> placedQuestionFaults(const BankQuestion &question, int q, bool phraseMode)
{
    Faults faults;
    checkQuestion(question, q, phraseMode, faults);
    return faults;
}

QList<BankFault> placedBankFaults(const BankFile &bank)
{
    Faults faults = placedTestFaults(bank);
    const bool phraseMode = readSettings(bank.settings).phraseMode;
    for (int q = 0; q < static_cast<int>(bank.questions.size()); ++q)
        checkQuestion(bank.questions.at(q), q, phraseMode, faults);
    return faults;
}

QStringList checkBank(const BankFile &bank)
{
    return faultMessages(placedBankFaults(bank));
}

QStringList checkRunShape(const BankFile &bank)
{
    Faults faults;
    checkSettingsRows(bank, faults);
    checkRunCount(bank, faults);
    for (int q = 0; q < static_cast<int>(bank.questions.size()); ++q)
        checkAnswerCount(bank.questions.at(q), questionLabel(q), q, faults);
    return faultMessages(faults);
}

QList<BankFault> placedQuestionWarnings(const BankQuestion &question, int q)
{
    Faults warnings;
    if (question.figureFile.isEmpty() && !question.figureText.isEmpty())
        warnings.append({ placeOf(BankPlace::Field::FigureText, q),
            u"%1: описанието на чертежа няма да се използва, защото въпросът няма чертеж; добавете "
            "чертеж или изтрийте описанието."_s.arg(questionLabel(q)) });
    return warnings;
}

QList<BankFault> placedBankWarnings(const BankFile &bank)
{
    Faults warnings;
    for (int q = 0; q < static_cast<int>(bank.questions.size()); ++q)
        warnings += placedQuestionWarnings(bank.questions.at(q), q);
    return warnings;
}

QStringList bankWarnings(const BankFile &bank)
{
    return faultMessages(placedBankWarnings(bank));
}

} // namespace Velt
