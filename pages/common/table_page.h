#pragma once

#include "settings_page.h"

#include <setting_table.h>

namespace cfg {
class SettingValues;
}

namespace pages {

class SettingForm;

// Appends a page's rows, given its settings as they stand.
using WriteRows = void (*)(const cfg::SettingValues& values, cfg::CfgText& out);

// A page whose settings are all described by its table: the form is built from the table, and
// the section is written from the table and the controls' current state.
class TablePage : public SettingsPage {
public:
    TablePage(PageInfo info, const cfg::SettingTable& table, WriteRows writeRows, QWidget* parent);

    void writeSection(cfg::CfgText& out) const override;

protected:
    SettingForm* form() const { return m_form; }

private:
    WriteRows m_writeRows;
    SettingForm* m_form;
};

} // namespace pages
