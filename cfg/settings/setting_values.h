#pragma once

#include <QString>

namespace cfg {

// The current state of a page's controls, read by control name.
class SettingValues {
public:
    virtual ~SettingValues() = default;
    virtual QString text(const QString& name) const = 0;
    virtual bool isChecked(const QString& name) const = 0;
};

} // namespace cfg
