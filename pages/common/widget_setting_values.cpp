#include "widget_setting_values.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace pages {

QString WidgetSettingValues::text(const QString& name) const {
    if (const auto* field = m_root->findChild<const QLineEdit*>(name))
        return field->text();
    if (const auto* list = m_root->findChild<const QComboBox*>(name))
        return list->currentText();
    Q_ASSERT_X(false, "WidgetSettingValues::text", qPrintable(name));
    return {};
}

bool WidgetSettingValues::isChecked(const QString& name) const {
    const auto* button = m_root->findChild<const QAbstractButton*>(name);
    Q_ASSERT_X(button, "WidgetSettingValues::isChecked", qPrintable(name));
    return button && button->isChecked();
}

} // namespace pages
