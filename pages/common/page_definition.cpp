#include "page_definition.h"

#include <row_writer.h>

namespace pages {

void PageDefinition::writeSection(const cfg::SettingValues& values, cfg::CfgText& out) const {
    if (specialRows)
        specialRows(table, values, out);
    else
        cfg::writeRows(table, values, out);
}

} // namespace pages
