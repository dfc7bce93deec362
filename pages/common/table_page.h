#pragma once

#include "page_definition.h"
#include "settings_page.h"

namespace pages {

class SettingForm;

// A page whose settings are all described by its table: the form is built from the table, and
// the section is written from the table and the controls' current state.
class TablePage : public SettingsPage {
public:
    TablePage(const PageDefinition& definition, QWidget* parent);

    void writeSection(cfg::CfgText& out) const override;

protected:
    SettingForm* form() const { return m_form; }

private:
    const PageDefinition& m_definition;
    SettingForm* m_form;
};

} // namespace pages
