#pragma once

#include "page_info.h"

#include <setting_table.h>

namespace cfg {
class CfgText;
class SettingValues;
} // namespace cfg

namespace pages {

// Everything a table-built page is: its tab and strip, its settings in the order their rows are
// written, and the rule for rows that the table alone does not give.
struct PageDefinition {
    using WriteRows = void (*)(const cfg::SettingTable& table, const cfg::SettingValues& values,
                               cfg::CfgText& out);

    PageInfo info;
    cfg::SettingTable table;
    WriteRows specialRows = nullptr; // none: each setting writes its own row

    // Appends the page's rows for the settings as they stand.
    void writeSection(const cfg::SettingValues& values, cfg::CfgText& out) const;
};

} // namespace pages
