// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace Velt {

// A question of another program's file as the teacher finds it there: the
// start of its first line, cut with "…" when it goes on.
QString questionTextStart(const QString &text);

// Which of the questions a file offers the teacher takes into the test. At
// first every one the test has room for is checked, from the first on; she
// may check more than fit, and is then told how many to leave out before
// she may go on, so that she decides which stay out and not the file's order.
class ImportChoice
{
public:
    // `room`: how many more questions the test takes (roomForQuestions).
    ImportChoice(int offered, int room);

    int offered() const { return static_cast<int>(m_checked.size()); }
    int room() const { return m_room; }
    bool isChecked(int question) const;
    // Out of range changes nothing.
    void setChecked(int question, bool checked);
    // Checks as many as the test has room for, from the first on, and
    // unchecks the rest.
    void checkAll();
    void checkNone();
    int checkedCount() const { return m_checkedCount; }
    // The checked questions' places in the file, in its order.
    std::vector<int> checkedQuestions() const;

    // Whether the checked questions may come in: at least one, and no more
    // than the test has room for.
    bool mayBringIn() const { return refusal().isEmpty(); }
    // Why they may not, in Bulgarian; empty when they may.
    QString refusal() const;
    // How many more questions the test takes, in Bulgarian.
    QString roomText() const;

private:
    QList<bool> m_checked;
    int m_room = 0;
    int m_checkedCount = 0;
};

} // namespace Velt
