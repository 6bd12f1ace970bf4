// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz_window/accessibility.h"

#include "quiz_window/announcer.h"
#include "quiz_window/controlnames.h"
#include "quiz_window/ellipseshape.h"
#include "quiz_window/optionbutton.h"
#include "quiz_window/textbox.h"
#include "quiz_window/textboxaccessible.h"

#include <QAccessibleWidget>

namespace Velt {

namespace {

// Qt calls an option a check box unless it is auto-exclusive, which the
// buttons of a group are not. Its Toggle also checks a button without a
// click, so no answer would be recorded, and does nothing at all on the
// option already chosen.
class OptionAccessible : public QAccessibleWidget
{
public:
    explicit OptionAccessible(OptionButton *option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        // In review the option is read, not changed. Read-only, not
        // disabled: a screen reader says "greyed" of a disabled one, which
        // it is not, and its description tells its mark.
        state.readOnly = !option()->isAnswerable();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (option()->isAnswerable())
            names << toggleAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    // Choosing an option, by whatever action, is a click: it records the
    // answer, the one already chosen included.
    void doAction(const QString &action) override
    {
        if ((action == toggleAction() || action == pressAction()) && option()->isAnswerable())
            option()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    OptionButton *option() const { return static_cast<OptionButton *>(widget()); }
};

// A bar is drawn as two shapes; its done part speaks for the whole bar, in
// words, and the rest, which only draws, stays out of a screen reader's way.
// Not a progress bar: Qt passes a bar's value on as a number, which a screen
// reader speaks as a bare percentage, easily taken for the score.
class BarAccessible : public QAccessibleWidget
{
public:
    explicit BarAccessible(EllipseShape *shape)
        : QAccessibleWidget(shape, QAccessible::StaticText)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (spokenText().isEmpty())
            state.invisible = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return spokenText();
        return QAccessibleWidget::text(kind);
    }

private:
    QString spokenText() const { return static_cast<EllipseShape *>(widget())->spokenText(); }
};

// Qt asks once for each class an object is, from its own class up; each
// interface here is for the class itself, named as its meta-object names it.
QAccessibleInterface *createAccessible(const QString &className, QObject *object)
{
    // The options' frame groups them as a group box would, so that entering
    // it names the question they answer.
    if (object && object->objectName() == QLatin1String(DesignName::optionFrame))
        return new QAccessibleWidget(qobject_cast<QWidget *>(object), QAccessible::Grouping);
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(qobject_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1String(OptionButton::staticMetaObject.className()))
        return new OptionAccessible(qobject_cast<OptionButton *>(object));
    if (className == QLatin1String(TextBox::staticMetaObject.className()))
        return new TextBoxAccessible(qobject_cast<TextBox *>(object));
    if (className == QLatin1String(EllipseShape::staticMetaObject.className()))
        return new BarAccessible(qobject_cast<EllipseShape *>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // Qt keeps a factory only once, however often it is installed.
    QAccessible::installFactory(createAccessible);
}

void setSpokenName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void setSpokenDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace Velt
