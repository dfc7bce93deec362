#pragma once

#include "../common/page_info.h"

#include <setting_table.h>

namespace cfg {
class CfgText;
class SettingValues;
} // namespace cfg

namespace pages {

const PageInfo& serverOptionsPageInfo();

// In the order the rows are written: the left column, then the right.
const cfg::SettingTable& serverOptionsTable();

void writeServerOptionsRows(const cfg::SettingValues& values, cfg::CfgText& out);

} // namespace pages
