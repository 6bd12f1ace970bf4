// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/fieldchecks.h"

#include "bank/banksettings.h"
#include "editor_model/editormodel.h"
#include "editor_model/messagecap.h"

#include <QDir>
#include <QFileInfo>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// The list shows the start of a question's text, enough to tell it.
constexpr int kListedCharacters = 60;
// The export's tool tip names this many faults before it counts the rest.
constexpr int kNamedBlockers = 3;

// Gathers the messages of the faults or warnings whose place the spot holds for the question on
// screen, in the checker's order; the list is empty when none match.
QStringList messagesHeld(const QList<BankFault> &all, const FieldSpot &spot, int question)
{
    QStringList messages;
    for (const BankFault &fault : all) {
        if (spot.holds(fault.place, question))
            messages << fault.message;
    }
    return messages;
}

// Puts one prefix before each message, so that a fault and a warning can be told apart once the
// lists are joined.
QStringList prefixed(const QString &prefix, const QStringList &messages)
{
    QStringList lines;
    for (const QString &message : messages)
        lines << prefix + message;
    return lines;
}

// What a test with faults cannot be made into, and its first few faults.
QString refusal(const QString &lead, const QStringList &blockers)
{
    // The lead line comes first, then the lines cappedMessages makes of the blockers with at most
    // kNamedBlockers named, all joined one to a line.
    return (QStringList { lead } + cappedMessages(blockers, kNamedBlockers)).join(u'\n');
}

} // namespace

bool isQuestionField(BankPlace::Field field)
{
    switch (field) {
    case BankPlace::Field::Bank:
    case BankPlace::Field::Settings:
    case BankPlace::Field::Note:
        return false;
    case BankPlace::Field::QuestionText:
    case BankPlace::Field::Answer:
    case BankPlace::Field::Key:
    case BankPlace::Field::Figure:
    case BankPlace::Field::FigureText:
    case BankPlace::Field::Explanation:
        return true;
    }
    // This is reached only by a value outside the enum, since the switch returns for every
    // enumerator.
    return false;
}

bool FieldSpot::holds(const BankPlace &place, int question) const
{
    if (place.field != field)
        return false;
    // A place outside a question matches whatever question is on screen.
    if (isQuestionField(field) && place.question != question)
        return false;
    switch (rows) {
    case Rows::One:
        // With row -1, this matches only places that name the field as a whole.
        return place.row == row;
    case Rows::Every:
        return true;
    case Rows::EveryButTitle:
        // The title is a settings row too, but its own field shows it.
        return place.row != SettingsRow::kTitle;
    }
    return false;
}

FieldChecks checksAt(const EditorModel &model, const FieldSpot &spot, int question)
{
    return { messagesHeld(model.faults(), spot, question), messagesHeld(model.warnings(), spot, question) };
}

QString shownChecks(const FieldChecks &checks)
{
    // Faults stand bare and warnings carry their prefix, one message to a line.
    return (checks.faults + prefixed(u"Предупреждение: "_s, checks.warnings)).join(u'\n');
}

QString spokenChecks(const FieldChecks &checks)
{
    // A screen reader reads one string, so the parts are joined with spaces.
    return (prefixed(u"Грешка: "_s, checks.faults) + prefixed(u"Предупреждение: "_s, checks.warnings))
        .join(u' ');
}

QString checkSummary(int faults, int warnings)
{
    // For example, 2 faults and 1 warning give "Грешки: 2, предупреждения: 1." followed by the
    // sentence that export must wait.
    QString counts = faults == 0 ? u"Няма грешки"_s : u"Грешки: %1"_s.arg(faults);
    if (warnings > 0)
        counts += u", предупреждения: %1"_s.arg(warnings);
    if (faults == 0)
        return counts + u". От теста може да се направи програма за ученика."_s;
    return counts + u". Тестът може да се запази, но програма за ученика се прави едва без грешки."_s;
}

QString exportRefusal(const QStringList &blockers)
{
    return refusal(u"Програма за ученика не може да се направи, докато тестът има грешки:"_s, blockers);
}

QString moodleRefusal(const QStringList &blockers)
{
    return refusal(u"Файлът за Moodle не е записан, защото тестът има грешки:"_s, blockers);
}

QString questionListText(int question, const QString &text, int faults)
{
    // Runs of whitespace and line breaks collapse to single spaces. A text longer than 60
    // characters keeps its first 59 plus an ellipsis, so the shown start is at most 60 long.
    QString start = text.simplified();
    if (start.isEmpty())
        start = u"(без текст)"_s;
    else if (start.size() > kListedCharacters)
        start = start.left(kListedCharacters - 1) + u'…';
    // The mark comes before the text, which a narrow list cuts short.
    if (faults > 0)
        return u"%1. (грешки: %2) %3"_s.arg(question + 1).arg(faults).arg(start);
    return u"%1. %2"_s.arg(question + 1).arg(start);
}

QString spokenQuestionListText(int question, const QString &text, int faults)
{
    QString said = u"Въпрос %1"_s.arg(question + 1);
    // One fault takes the singular form.
    if (faults == 1)
        said += u", 1 грешка"_s;
    else if (faults > 1)
        said += u", %1 грешки"_s.arg(faults);
    const QString start = text.simplified();
    // The spoken start is cut at 60 characters without an ellipsis.
    return said + (start.isEmpty() ? u", без текст"_s : u": "_s + start.left(kListedCharacters));
}

QString editorWindowTitle(const QString &folder)
{
    // cleanPath drops a trailing slash, so fileName gives the folder's own name rather than an
    // empty one.
    const QString name = folder.isEmpty() ? u"Нов тест"_s : QFileInfo(QDir::cleanPath(folder)).fileName();
    return u"%1[*] — Редактор на тестове на ВЕЛТ"_s.arg(name);
}

} // namespace Velt
