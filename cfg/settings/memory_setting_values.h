#pragma once

#include <cfg/settings/setting_table.h>
#include <cfg/settings/setting_values.h>
#include <QHash>
#include <QSet>

namespace cfg {

// Settings held in memory rather than in widgets, starting from a table's initial state.
class MemorySettingValues : public SettingValues {
public:
    explicit MemorySettingValues(const SettingTable& table);

    QString text(const QString& name) const override { return m_texts.value(name); }
    bool isChecked(const QString& name) const override { return m_checked.contains(name); }

    void setText(const QString& name, const QString& text) { m_texts.insert(name, text); }
    // Selecting a choice button deselects the others of its group.
    void select(const QString& buttonName);
    void setChecked(const QString& name, bool checked);

private:
    const SettingTable& m_table;
    QHash<QString, QString> m_texts;
    QSet<QString> m_checked;
};

} // namespace cfg
