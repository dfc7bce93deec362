#include "table_page.h"

#include "setting_form.h"
#include "widget_setting_values.h"

namespace pages {

TablePage::TablePage(const PageDefinition& definition, QWidget* parent)
    : SettingsPage(definition.info, parent)
    , m_definition(definition)
    , m_form(new SettingForm(definition.table, this)) {
    m_form->setGeometry(kBody);
}

void TablePage::writeSection(cfg::CfgText& out) const {
    m_definition.writeSection(WidgetSettingValues(this), out);
}

} // namespace pages
