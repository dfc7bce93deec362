#pragma once

#include <cfg/settings/setting_table.h>

class QWidget;

namespace pages {

// The one control kind of every text setting: a field, a masked field, or an editable list
// that offers ready-made entries but takes any typed text. It is never more than one line.
QWidget* createTextSettingField(const cfg::TextSetting& setting, QWidget* parent);

} // namespace pages
