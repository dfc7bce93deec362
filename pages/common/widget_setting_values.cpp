/*
 * Moves setting values between a page's controls and the cfg::SettingValues interface.
 * WidgetSettingValues reads: it finds a control by name in the page's hash and asks it for its
 * text or tick. setControls writes: it walks the page's table and copies each setting from any
 * SettingValues into the control of that name. A missing name or a control of the wrong kind ends
 * the program through qFatal, since table and controls have to agree.
 */
#include <cfg/overloaded.h>
#include <pages/common/page_definition.h>
#include <pages/common/widget_setting_values.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace pages {
namespace {

void setText(QWidget* control, const QString& text) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        field->setText(text);
        return;
    }
    auto* list = qobject_cast<QComboBox*>(control);
    if (!list)
        qFatal("Control %s holds no text", qPrintable(control->objectName()));
    // An entry of the list is picked as one, any other text typed in.
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
    // Must come last: for text that is not an entry findText gives -1, and setting that index
    // clears the edit line.
    list->setEditText(text);
}

void setChecked(QWidget* control, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button)
        qFatal("Control %s cannot be checked", qPrintable(control->objectName()));
    button->setChecked(checked);
}

} // namespace

// m_controls refers to the caller's hash, which must outlive this object. value() gives null for
// an unknown name and adds nothing.
const QWidget* WidgetSettingValues::controlOf(const QString& name) const {
    const QWidget* control = m_controls.value(name);
    if (!control)
        qFatal("No control named %s", qPrintable(name));
    return control;
}

QString WidgetSettingValues::text(const QString& name) const {
    const QWidget* control = controlOf(name);
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText();
    qFatal("Control %s holds no text", qPrintable(name));
}

bool WidgetSettingValues::isChecked(const QString& name) const {
    const auto* button = qobject_cast<const QAbstractButton*>(controlOf(name));
    if (!button)
        qFatal("Control %s cannot be checked", qPrintable(name));
    return button->isChecked();
}

void setControls(const PageDefinition& page, const cfg::SettingValues& values,
                 const QHash<QString, QWidget*>& controls) {
    const auto control = [&](const QString& name) {
        QWidget* found = controls.value(name);
        if (!found)
            qFatal("No control named %s", qPrintable(name));
        return found;
    };
    // visit picks the handler by the setting's type, and a type without a handler does not
    // compile.
    for (const cfg::Setting& setting : page.table) {
        std::visit(
            cfg::Overloaded{
                [&](const cfg::TextSetting& s) { setText(control(s.name), values.text(s.name)); },
                [&](const cfg::ChoiceGroup& g) {
                    // The buttons of a group exclude each other: ticking one clears the rest.
                    for (const cfg::ChoiceButton& button : g.buttons) {
                        // Only a tick is passed on, because Qt ignores unticking the checked
                        // button of an exclusive group. If no button of the group is ticked in the
                        // values, the old choice stays.
                        if (values.isChecked(button.name))
                            setChecked(control(button.name), true);
                    }
                },
                [&](const cfg::CheckSetting& c) {
                    setChecked(control(c.name), values.isChecked(c.name));
                },
            },
            setting);
    }
    // The gate is not part of the table, so the loop above does not reach it.
    if (page.gate)
        setChecked(control(page.gate->name), values.isChecked(page.gate->name));
}

} // namespace pages
