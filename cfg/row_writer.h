#pragma once

#include "setting_table.h"

#include <functional>

namespace cfg {

class CfgText;
class SettingValues;

// Gives the cvar that a text setting's row carries; a page with rows whose cvar depends on
// other fields supplies its own.
using CvarOf = std::function<QString(const TextSetting&)>;

// Appends the rows that a page's settings yield, in the table's order.
void writeRows(const SettingTable& table, const SettingValues& values, CfgText& out,
               const CvarOf& cvarOf = {});

} // namespace cfg
