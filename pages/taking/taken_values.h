#pragma once

#include <cfg/settings/memory_setting_values.h>
#include <pages/common/page_definition.h>

namespace cfg {
class LastRows;
}

namespace pages {

// The state that a page's controls take from a config, read through the page's table the other
// way round: each setting takes the value that the last row of its cvar gives. A setting with no
// row is emptied, a group shows "Do not add" unless a button of it writes the row's value, so
// that the page writes again only what the config held. A gated page opens its gate when the
// config holds any of its rows; otherwise it keeps the settings it starts with.
cfg::MemorySettingValues takenValues(const PageDefinition& page, const cfg::LastRows& rows);

// The text that a field takes from the value of its row: the space that the row adds to close
// a list is not the field's.
QString textTakenFrom(const cfg::TextSetting& setting, const QString& value);

} // namespace pages
