// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/checkedfields.h"

#include "editor_model/editormodel.h"
#include "editor_window/fieldwidgets.h"
#include "quiz_window/accessibility.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace Velt {

using namespace Qt::StringLiterals;

namespace {

// A fault: a dark red that keeps its contrast on the window's grey.
const QColor kFaultColour(0xa0, 0x00, 0x00);
// A warning: a dark amber, told from a fault at a glance and by its word.
const QColor kWarningColour(0x80, 0x50, 0x00);

} // namespace

FieldChecksLabel::FieldChecksLabel(const QString &fieldName, QWidget *parent)
    : QLabel(parent)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setAccessibleName(u"Проверка на „%1“"_s.arg(fieldName));
    // A fixed height of one line plus a small margin keeps the layout from shifting when messages
    // appear or vanish.
    setFixedHeight(fontMetrics().lineSpacing() + 2);
    setMinimumWidth(1);
    // The ignored horizontal policy lets the layout give the label any width, and layOut() elides
    // the text to fit it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void FieldChecksLabel::showChecks(const FieldChecks &checks)
{
    // Unchanged checks return early, which spares the palette, tooltip and relayout on every
    // refresh.
    if (checks == m_checks)
        return;
    m_checks = checks;
    QPalette shade = palette();
    // The text is red when there is any fault, and amber when there are only warnings.
    shade.setColor(QPalette::WindowText, checks.faults.isEmpty() ? kWarningColour : kFaultColour);
    setPalette(shade);
    setToolTip(shownChecks(checks));
    // A screen reader meets the messages with the field itself; the label
    // keeps them too, for its flat review.
    setSpokenDescription(this, spokenChecks(checks));
    layOut();
}

void FieldChecksLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Eliding depends on the width, so every resize lays the text out again.
    layOut();
}

void FieldChecksLabel::layOut()
{
    // Only the first non-empty line is shown. For example, three lines show the first one, elided,
    // followed by "(още 2)".
    const QStringList lines = shownChecks(m_checks).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        setText(QString());
        return;
    }
    const QString more = lines.size() > 1 ? u"  (още %1)"_s.arg(lines.size() - 1) : QString();
    // The room for the first line is the width minus the suffix's advance, never below zero.
    const int room = std::max(width() - fontMetrics().horizontalAdvance(more), 0);
    setText(fontMetrics().elidedText(lines.constFirst(), Qt::ElideRight, room) + more);
}

FieldChecksLabel *CheckedFields::add(QBoxLayout *layout, const QString &caption, QWidget *field,
    const QString &checksName, const FieldSpot &spot)
{
    // The caption, the field and the check label are added in that order. setBuddy ties the
    // caption's mnemonic to the field.
    auto *label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field);
    FieldChecksLabel *checks = watch(field, checksName, spot);
    layout->addWidget(checks);
    return checks;
}

FieldChecksLabel *CheckedFields::watch(QWidget *field, const QString &checksName, const FieldSpot &spot)
{
    // The label is parented to the field's own parent widget, so it shares the field's lifetime.
    auto *checks = new FieldChecksLabel(checksName, field->parentWidget());
    watchAlso(field, checks, spot);
    return checks;
}

void CheckedFields::watchAlso(QWidget *field, FieldChecksLabel *checks, const FieldSpot &spot)
{
    // refresh() walks the watched fields in the order they were registered here.
    m_watched.push_back({ spot, field, checks });
}

void CheckedFields::refresh(const EditorModel &model, int question)
{
    for (const Watched &watched : m_watched) {
        const FieldChecks checks = checksAt(model, watched.spot, question);
        watched.checks->showChecks(checks);
        // The field's spoken description is set on every refresh, unlike the label, which skips
        // checks that have not changed.
        setSpokenDescription(watched.field, spokenChecks(checks));
    }
}

} // namespace Velt
