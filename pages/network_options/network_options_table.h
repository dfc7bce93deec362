#pragma once

#include "../common/page_info.h"

#include <setting_table.h>

namespace cfg {
class CfgText;
class SettingValues;
} // namespace cfg

namespace pages {

const PageInfo& networkOptionsPageInfo();

// In the order the rows are written, top to bottom.
const cfg::SettingTable& networkOptionsTable();

void writeNetworkOptionsRows(const cfg::SettingValues& values, cfg::CfgText& out);

} // namespace pages
