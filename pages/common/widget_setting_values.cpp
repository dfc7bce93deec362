#include <pages/common/widget_setting_values.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace pages {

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

} // namespace pages
