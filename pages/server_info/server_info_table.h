#pragma once

#include "../common/page_info.h"

#include <setting_table.h>

namespace cfg {
class CfgText;
class SettingValues;
} // namespace cfg

namespace pages {

const PageInfo& serverInfoPageInfo();

// In the order the rows are written: each pair together, Team Speak and Location last.
const cfg::SettingTable& serverInfoTable();

// A contact pair is written as `_Admin` alone, or as `_Admin1` and `_Admin2` once the second
// field is filled in.
void writeServerInfoRows(const cfg::SettingValues& values, cfg::CfgText& out);

} // namespace pages
