#include "bank/bankcheck.h"

#include "bank/banksettings.h"

namespace {

// Long texts are cut in messages: the teacher needs to recognise the text,
// not to read it again. Control characters are shown by their pictures
// (␀, ␉ …) so that they neither vanish nor cut the message short.
QString quoted(const QString &text)
{
    constexpr int kShown = 60;
    QString shown = text.size() > kShown ? text.left(kShown) + u'…' : text;
    for (QChar &c : shown) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return QStringLiteral("„%1“").arg(shown);
}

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

// Checks what every text of the bank must keep, whatever it is for.
// Positions are counted in characters from 1, as the teacher counts them.
void checkText(const QString &text, const QString &label, QStringList &faults)
{
    using namespace BankLimits;
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (isForbiddenControl(characters.at(i))) {
            faults << QStringLiteral("%1: управляващ знак U+%2 на позиция %3; в текст са позволени само нов "
                                     "ред и табулация.")
                          .arg(label, QString::number(characters.at(i), 16).toUpper().rightJustified(4, u'0'))
                          .arg(i + 1);
            break;
        }
    }
    if (characters.size() > kMaxTextLength) {
        faults << QStringLiteral("%1: текстът е дълъг %2 знака, а може да е най-много %3.")
                      .arg(label)
                      .arg(characters.size())
                      .arg(kMaxTextLength);
    }
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= characters.size(); ++i) {
        if (i < characters.size() && !breaksLine(characters.at(i)))
            continue;
        if (i - runStart > kMaxUnbrokenRun) {
            faults << QStringLiteral("%1: %2 знака подред без интервал, от позиция %3; прозорецът може да "
                                     "пренесе на нов ред най-много %4.")
                          .arg(label)
                          .arg(i - runStart)
                          .arg(runStart + 1)
                          .arg(kMaxUnbrokenRun);
            break;
        }
        runStart = i + 1;
    }
}

void checkTexts(const QStringList &texts, const QString &label, QStringList &faults)
{
    for (qsizetype row = 0; row < texts.size(); ++row)
        checkText(texts.at(row), QStringLiteral("%1, ред %2").arg(label).arg(row + 1), faults);
}

// A switch ending in 2 to 9 turns on only the features that ask for a value
// above 0; with the guessing check, that shows a verdict about a copy of
// question 0 that was never added. Only 0 and 1 mean what a teacher expects.
void checkSwitches(const QStringList &settings, QStringList &faults)
{
    for (const int row : { SettingsRow::kPhraseMode, SettingsRow::kGuessingCheck, SettingsRow::kExplanations,
             SettingsRow::kReviewButtons }) {
        if (row >= settings.size())
            continue;
        const QString &line = settings.at(row);
        if (line.endsWith(u'0') || line.endsWith(u'1'))
            continue;
        const QString last
            = line.isEmpty() ? QStringLiteral("редът е празен") : QStringLiteral("е „%1“").arg(line.back());
        faults << QStringLiteral("Настройки, ред %1 %2: последният знак трябва да е 0 (изключено) или 1 "
                                 "(включено), а %3.")
                      .arg(row + 1)
                      .arg(quoted(line), last);
    }
}

void checkKey(const BankQuestion &question, const QString &label, QStringList &faults)
{
    if (!question.key) {
        faults << QStringLiteral("%1: липсва верният отговор (key).").arg(label);
        return;
    }
    const QString &key = *question.key;
    if (key.isEmpty()) {
        faults << QStringLiteral("%1: верният отговор (key) е празен.").arg(label);
        return;
    }
    // A key that matches no answer makes the question impossible to answer
    // right; the match is exact because the run compares texts exactly.
    if (!question.answers.contains(key)) {
        faults << QStringLiteral("%1: верният отговор %2 не съвпада знак по знак с нито един от отговорите.")
                      .arg(label, quoted(key));
        checkText(key, QStringLiteral("%1, верен отговор").arg(label), faults);
    }
}

// A pupil who cannot see the figure hears its description instead, so a
// figure without one leaves that pupil without the data of the question.
void checkFigureText(const BankQuestion &question, const QString &label, QStringList &faults)
{
    if (!question.figureFile.isEmpty() && isBlank(question.figureText))
        faults << QStringLiteral("%1: чертежът „%2“ няма описание с думи (figureText) за ученик, който не "
                                 "вижда чертежа.")
                      .arg(label, question.figureFile);
    checkText(question.figureText, QStringLiteral("%1, описание на чертежа").arg(label), faults);
}

void checkQuestion(const BankQuestion &question, const QString &label, bool phraseMode, QStringList &faults)
{
    using namespace BankLimits;
    if (isBlank(question.text))
        faults << QStringLiteral("%1: липсва текстът на въпроса или е само от интервали.").arg(label);
    checkText(question.text, QStringLiteral("%1, текст").arg(label), faults);

    const auto answers = question.answers.size();
    if (answers < kMinAnswers || answers > kMaxAnswers)
        faults << QStringLiteral("%1: има %2 отговора, а трябва да са от %3 до %4.")
                      .arg(label)
                      .arg(answers)
                      .arg(kMinAnswers)
                      .arg(kMaxAnswers);
    for (qsizetype row = 0; row < answers; ++row) {
        const QString answerLabel = QStringLiteral("%1, отговор %2").arg(label).arg(row + 1);
        if (isBlank(question.answers.at(row)))
            faults << QStringLiteral("%1: отговорът е празен или само от интервали.").arg(answerLabel);
        checkText(question.answers.at(row), answerLabel, faults);
    }
    checkKey(question, label, faults);
    checkFigureText(question, label, faults);
    checkTexts(question.explanation, QStringLiteral("%1, обяснение").arg(label), faults);

    if (phraseMode && !question.text.contains(u'_'))
        faults << QStringLiteral("%1: в режим на фраза текстът трябва да съдържа празно място, "
                                 "означено с „_“.")
                      .arg(label);
}

} // namespace

int runQuestionCount(const BankFile &bank)
{
    const int stored = static_cast<int>(bank.questions.size());
    const bool guessingCheck = settingValue(bank.settings.value(SettingsRow::kGuessingCheck)) == 1;
    return guessingCheck ? stored + 1 : stored;
}

QStringList checkBank(const BankFile &bank)
{
    using namespace BankLimits;
    QStringList faults;

    if (bank.settings.size() != kSettingsRows)
        faults << QStringLiteral("Настройките трябва да са %1 реда, а са %2.")
                      .arg(kSettingsRows)
                      .arg(bank.settings.size());
    checkSwitches(bank.settings, faults);
    checkTexts(bank.settings, QStringLiteral("Настройки"), faults);
    checkTexts(bank.note, QStringLiteral("Бележка"), faults);

    const int runCount = runQuestionCount(bank);
    if (runCount < kMinRunQuestions || runCount > kMaxRunQuestions)
        faults << QStringLiteral("Тестът трябва да има от %1 до %2 въпроса заедно с копието за "
                                 "проверка за налучкване, а има %3.")
                      .arg(kMinRunQuestions)
                      .arg(kMaxRunQuestions)
                      .arg(runCount);

    const bool phraseMode = settingValue(bank.settings.value(SettingsRow::kPhraseMode)) == 1;
    for (int q = 0; q < static_cast<int>(bank.questions.size()); ++q)
        checkQuestion(bank.questions.at(q), questionLabel(q), phraseMode, faults);
    return faults;
}

QStringList bankWarnings(const BankFile &bank)
{
    QStringList warnings;
    for (int q = 0; q < static_cast<int>(bank.questions.size()); ++q) {
        const BankQuestion &question = bank.questions.at(q);
        if (question.figureFile.isEmpty() && !question.figureText.isEmpty())
            warnings << QStringLiteral("%1: има описание на чертеж (figureText), но няма чертеж (figure); "
                                       "описанието няма да се използва.")
                            .arg(questionLabel(q));
        const QStringList &answers = question.answers;
        for (qsizetype row = 1; row < answers.size(); ++row) {
            const qsizetype first = answers.indexOf(answers.at(row));
            if (first < row)
                warnings << QStringLiteral("%1: отговор %2 е същият като отговор %3 (%4).")
                                .arg(questionLabel(q))
                                .arg(row + 1)
                                .arg(first + 1)
                                .arg(quoted(answers.at(row)));
        }
    }
    return warnings;
}
