// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/importchoice.h"

#include <algorithm>

namespace Velt {

using namespace Qt::StringLiterals;

QString questionTextStart(const QString &text)
{
    // Only the first line counts, with runs of whitespace folded to single spaces by simplified().
    // A line of 50 characters keeps its first 40, loses any trailing spaces and gains the
    // ellipsis; a line of 40 or fewer is returned whole.
    constexpr qsizetype kShown = 40;
    const QString line = text.section(u'\n', 0, 0).simplified();
    return line.size() > kShown ? line.left(kShown).trimmed() + u'…' : line;
}

ImportChoice::ImportChoice(int offered, int room)
    : m_checked(std::max(offered, 0), false)
    , m_room(std::max(room, 0))
{
    // Negative counts were clamped to 0 above, so the constructor starts from what checkAll()
    // sets. With 10 offered and room 3, questions 0 to 2 are checked and the count is 3; with
    // nothing offered or no room, nothing is checked.
    checkAll();
}

bool ImportChoice::isChecked(int question) const
{
    return question >= 0 && question < offered() && m_checked.at(question);
}

void ImportChoice::setChecked(int question, bool checked)
{
    // Setting a question to the state it already has returns early. This keeps m_checkedCount
    // equal to the number of true entries, so checking the same question twice does not count it
    // twice.
    if (question < 0 || question >= offered() || m_checked.at(question) == checked)
        return;
    m_checked[question] = checked;
    m_checkedCount += checked ? 1 : -1;
}

void ImportChoice::checkAll()
{
    // checkAll() never checks more than room, but setChecked may later push the count past room,
    // which refusal() then reports.
    m_checkedCount = std::min(offered(), m_room);
    std::fill(m_checked.begin(), m_checked.end(), false);
    std::fill_n(m_checked.begin(), m_checkedCount, true);
}

void ImportChoice::checkNone()
{
    std::fill(m_checked.begin(), m_checked.end(), false);
    m_checkedCount = 0;
}

std::vector<int> ImportChoice::checkedQuestions() const
{
    std::vector<int> checked;
    checked.reserve(static_cast<std::size_t>(m_checkedCount));
    for (int q = 0; q < offered(); ++q) {
        if (m_checked.at(q))
            checked.push_back(q);
    }
    return checked;
}

QString ImportChoice::refusal() const
{
    if (offered() == 0)
        return u"Във файла няма въпрос, който може да се внесе."_s;
    if (m_room == 0)
        return u"Не може да се внесе нито един въпрос, докато тестът е пълен."_s;
    if (m_checkedCount == 0)
        return u"Не е избран нито един въпрос."_s;
    // For example, 7 checked with room 5 gives a message naming 7, 5 and 2 questions to uncheck.
    if (m_checkedCount > m_room)
        return u"Избрани са %1 въпроса, а тестът има място за още %2: махнете %3 от отметките."_s
            .arg(m_checkedCount)
            .arg(m_room)
            .arg(m_checkedCount - m_room);
    return QString();
}

QString ImportChoice::roomText() const
{
    if (m_room == 0)
        return u"Тестът няма място за още въпроси."_s;
    // A room of 1 takes the singular noun, and every larger room takes the plural.
    if (m_room == 1)
        return u"Тестът има място за още 1 въпрос."_s;
    return u"Тестът има място за още %1 въпроса."_s.arg(m_room);
}

} // namespace Velt
