#pragma once

#include <cfg/settings/setting_table.h>

namespace cfg {

class CfgText;
class SettingValues;

// Appends the rows that a page's settings yield, in the table's order.
void writeRows(const SettingTable& table, const SettingValues& values, CfgText& out);

} // namespace cfg
