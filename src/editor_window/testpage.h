// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace Velt {

class CheckedFields;
class EditorModel;

// The page of the test as a whole: its title, its switches and its note,
// each showing what the model holds.
class TestPage : public QWidget
{
    Q_OBJECT

public:
    TestPage(EditorModel &model, CheckedFields &checkedFields, QWidget *parent = nullptr);

    void refresh();

private:
    EditorModel &m_model;
    bool m_showing = false;
    QLineEdit *m_title = nullptr;
    std::array<QCheckBox *, 4> m_switches {};
    QPlainTextEdit *m_note = nullptr;
};

} // namespace Velt
