#pragma once

#include <setting_values.h>

class QWidget;

namespace pages {

// The settings as the controls under `root` hold them now, found by their object names.
class WidgetSettingValues : public cfg::SettingValues {
public:
    explicit WidgetSettingValues(const QWidget* root)
        : m_root(root) {}

    QString text(const QString& name) const override;
    bool isChecked(const QString& name) const override;

private:
    const QWidget* m_root;
};

} // namespace pages
