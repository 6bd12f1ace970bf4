// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/editordocument.h"

#include "bank/banklimits.h"
#include "bank/banksettings.h"

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The shipped test's lines: its heading, the labels the switches have always
// had, and the shipped switches (the guessing check and the worked solutions
// on). The title is the teacher's to write.
const QStringList kNewSettings = { u"Настройки - последната цифра"_s, u"ЧЕО - фраза от 2 части - 0"_s,
    u"Проверка за Тото - 1"_s, QString(), u"Дава описание - 1"_s, u"Дава обяснения - 0"_s };

// Pads a short settings list up to BankLimits::kSettingsRows and keeps the lines already there.
// Each missing row takes the new test's line for that row, so kNewSettings must hold a line for
// every row up to kSettingsRows. For example, a list of two lines gets rows 2 onward from
// kNewSettings.
QStringList filled(QStringList settings)
{
    while (settings.size() < BankLimits::kSettingsRows)
        settings << kNewSettings.at(settings.size());
    return settings;
}

} // namespace

// The return after the switch is reached only by a value outside the enum, which falls back to the
// phrase-mode row.
int settingsRow(Switch which)
{
    switch (which) {
    case Switch::PhraseMode:
        return SettingsRow::kPhraseMode;
    case Switch::GuessingCheck:
        return SettingsRow::kGuessingCheck;
    case Switch::Explanations:
        return SettingsRow::kExplanations;
    case Switch::ReviewButtons:
        return SettingsRow::kReviewButtons;
    }
    return SettingsRow::kPhraseMode;
}

bool isOn(const QStringList &settings, Switch which)
{
    // value() gives an empty string for a row the list lacks, so a missing line reads as off.
    return settings.value(settingsRow(which)).endsWith(u'1');
}

QStringList withSwitch(QStringList settings, Switch which, bool on)
{
    // The list is filled first so that settings[row] below always indexes a row that exists.
    settings = filled(std::move(settings));
    const int row = settingsRow(which);
    QString &line = settings[row];
    // An empty line takes the new test's line for its row, keeping that line's words, so
    // line.back() below never meets an empty string.
    if (line.isEmpty())
        line = kNewSettings.at(row);
    // Only a trailing digit is replaced: a line ending in "7" switched on ends in "1", while a
    // line ending in a letter gets the digit appended.
    if (line.back() >= u'0' && line.back() <= u'9')
        line.chop(1);
    line += on ? u'1' : u'0';
    return settings;
}

QStringList withTitle(QStringList settings, const QString &title)
{
    // The row is filled first so it exists; the title replaces the whole line, even one that ends
    // in a digit.
    settings = filled(std::move(settings));
    settings[SettingsRow::kTitle] = title;
    return settings;
}

EditorDocument newDocument()
{
    // The settings are kNewSettings as they stand, and its empty entry is the title.
    return { kNewSettings, {}, {} };
}

EditorQuestion newQuestion()
{
    EditorQuestion question;
    // The answers are padded to BankLimits::kMinAnswers empty strings; key stays kNoKey.
    for (int a = 0; a < BankLimits::kMinAnswers; ++a)
        question.answers << QString();
    return question;
}

EditorDocument documentFromBank(const BankFile &bank)
{
    // Settings and note are taken as read, and only the questions are converted, one by one.
    EditorDocument document { bank.settings, bank.note, {} };
    document.questions.reserve(bank.questions.size());
    for (const BankQuestion &read : bank.questions)
        document.questions.push_back(editorQuestion(read));
    return document;
}

EditorQuestion editorQuestion(const BankQuestion &read)
{
    EditorQuestion question;
    question.text = read.text;
    question.answers = read.answers;
    // The key as read goes into unmatchedKey first, and settleKey turns it into an index when an
    // answer equals it.
    question.unmatchedKey = read.key;
    settleKey(question);
    // Only the name is set; bytes and fault stay empty for the caller to fill.
    question.figure.fileName = read.figureFile;
    question.figureText = read.figureText;
    question.explanation = read.explanation;
    return question;
}

BankQuestion bankQuestion(const EditorQuestion &edited)
{
    BankQuestion question;
    question.text = edited.text;
    question.answers = edited.answers;
    // With an index, the written key is that answer's text, so key must lie within answers.
    // Without one, unmatchedKey is written as read, and a nullopt there means no key at all.
    question.key = edited.key == EditorQuestion::kNoKey ? edited.unmatchedKey
                                                        : std::optional(edited.answers.at(edited.key));
    question.figureFile = edited.figure.fileName;
    question.figureBytes = edited.figure.bytes;
    question.figureText = edited.figureText;
    question.explanation = edited.explanation;
    return question;
}

BankFile bankFromDocument(const EditorDocument &document)
{
    BankFile bank { document.settings, document.note, {} };
    bank.questions.reserve(document.questions.size());
    for (const EditorQuestion &edited : document.questions)
        bank.questions.push_back(bankQuestion(edited));
    return bank;
}

void settleKey(EditorQuestion &question)
{
    // indexOf picks the first equal answer: answers {"2", "3", "2"} with unmatchedKey "2" give key
    // 0.
    if (question.key == EditorQuestion::kNoKey && question.unmatchedKey) {
        const qsizetype matching = question.answers.indexOf(*question.unmatchedKey);
        if (matching >= 0)
            question.key = static_cast<int>(matching);
    }
    // Dropping the text once any key is set keeps unmatchedKey set only while key is kNoKey.
    if (question.key != EditorQuestion::kNoKey)
        question.unmatchedKey.reset();
}

QStringList textLines(const QString &text)
{
    // An empty text is no line rather than one empty line, so linesText(textLines(t)) gives t
    // back; "a\n" splits into {"a", ""}.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QString linesText(const QStringList &lines)
{
    return lines.join(u'\n');
}

} // namespace Velt
