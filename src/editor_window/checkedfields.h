// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor_model/fieldchecks.h"

#include <QLabel>

#include <vector>

class QBoxLayout;
class QGridLayout;

namespace Velt {

class EditorModel;

// The checker's messages that stand beside one field. The label keeps the
// room of one line whether or not it has anything to say, so that the fields
// below it do not move while the teacher types; a longer say is cut short
// there and stands whole in its tool tip. A fault is dark red, a warning
// dark amber with a word of its own.
class FieldChecksLabel : public QLabel
{
    Q_OBJECT

public:
    FieldChecksLabel(const QString &fieldName, QWidget *parent);

    void showChecks(const FieldChecks &checks);
    const FieldChecks &checks() const { return m_checks; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    FieldChecks m_checks;
};

// Every field of the window that the checker's messages stand beside, each
// with the place of the test whose messages it shows: one refresh after an
// edit shows them all again, and tells a screen reader of the field.
class CheckedFields
{
public:
    // The field under its label, its checks under it, in `layout`.
    // `caption` is the label's text with its mnemonic; `checksName` what a
    // screen reader calls the checks.
    FieldChecksLabel *add(QBoxLayout *layout, const QString &caption, QWidget *field,
        const QString &checksName, const FieldSpot &spot);
    // A field whose label the caller lays out itself.
    FieldChecksLabel *watch(QWidget *field, const QString &checksName, const FieldSpot &spot);
    // A field that shows the checks of a label already watched.
    void watchAlso(QWidget *field, FieldChecksLabel *checks, const FieldSpot &spot);

    // Shows the model's messages beside every field, for the question on
    // screen.
    void refresh(const EditorModel &model, int question);

private:
    struct Watched
    {
        FieldSpot spot;
        QWidget *field = nullptr;
        FieldChecksLabel *checks = nullptr;
    };
    std::vector<Watched> m_watched;
};

} // namespace Velt
