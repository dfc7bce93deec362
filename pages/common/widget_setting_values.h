#pragma once

#include <cfg/settings/setting_values.h>
#include <QHash>

class QWidget;

namespace pages {

struct PageDefinition;

// The settings as a page's controls hold them now.
class WidgetSettingValues : public cfg::SettingValues {
public:
    explicit WidgetSettingValues(const QHash<QString, QWidget*>& controls)
        : m_controls(controls) {}

    QString text(const QString& name) const override;
    bool isChecked(const QString& name) const override;

private:
    const QWidget* controlOf(const QString& name) const;

    const QHash<QString, QWidget*>& m_controls;
};

// Sets a page's controls, the gate included, to `values`.
void setControls(const PageDefinition& page, const cfg::SettingValues& values,
                 const QHash<QString, QWidget*>& controls);

} // namespace pages
