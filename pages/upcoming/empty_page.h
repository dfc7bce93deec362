#pragma once

#include "../common/settings_page.h"

namespace pages {

// A page whose settings are still to come: its tab and strip are there, it writes no rows.
class EmptyPage : public SettingsPage {
public:
    using SettingsPage::SettingsPage;
    void writeSection(cfg::CfgText&) const override {}
};

} // namespace pages
