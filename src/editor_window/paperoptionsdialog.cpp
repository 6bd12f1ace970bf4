// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_window/paperoptionsdialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace Velt {

using namespace Qt::StringLiterals;

// Asks how to put the test on paper in a modal dialog titled `title`: nothing when the teacher
// cancels, otherwise the options as she left them.
std::optional<PaperOptions> askPaperOptions(QWidget *parent, const QString &title)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *form = new QFormLayout(&dialog);
    auto *variants = new QSpinBox(&dialog);
    // The spin box keeps its value within PaperLimits, so the returned variant count always lies
    // between kMinVariants and kMaxVariants.
    variants->setRange(PaperLimits::kMinVariants, PaperLimits::kMaxVariants);
    variants->setObjectName(u"variants"_s);
    variants->setToolTip(u"Всеки вариант разбърква въпросите и отговорите посвоему."_s);
    form->addRow(u"&Варианти:"_s, variants);
    // A default-made PaperOptions gives the check boxes their first states, so they open on the
    // same choices PaperOptions holds by default.
    const PaperOptions defaults;
    // Each check box belongs to the dialog and takes a whole form row to itself.
    const auto box = [&dialog, form](const QString &text, const QString &name, bool checked) {
        auto *check = new QCheckBox(text, &dialog);
        check->setObjectName(name);
        check->setChecked(checked);
        form->addRow(check);
        return check;
    };
    QCheckBox *largePrint
        = box(u"&Едър шрифт за ученик със слабо зрение"_s, u"largePrint"_s, defaults.largePrint);
    QCheckBox *keys = box(u"&Ключ с отговорите на всеки вариант"_s, u"answerKeys"_s, defaults.answerKeys);
    QCheckBox *solutions = box(u"&Решенията на задачите"_s, u"solutions"_s, defaults.solutions);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // exec blocks until OK or Cancel, and the controls are read afterwards, while the dialog that
    // owns them still lives.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Each control's value replaces its field's default.
    PaperOptions options;
    options.variants = variants->value();
    options.largePrint = largePrint->isChecked();
    options.answerKeys = keys->isChecked();
    options.solutions = solutions->isChecked();
    return options;
}

} // namespace Velt
