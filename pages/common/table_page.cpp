#include "table_page.h"

#include "setting_form.h"
#include "widget_setting_values.h"

#include <utility>

namespace pages {

TablePage::TablePage(PageInfo info, const cfg::SettingTable& table, WriteRows writeRows,
                     QWidget* parent)
    : SettingsPage(std::move(info), parent)
    , m_writeRows(writeRows)
    , m_form(new SettingForm(table, this)) {
    m_form->setGeometry(kBody);
}

void TablePage::writeSection(cfg::CfgText& out) const {
    m_writeRows(WidgetSettingValues(this), out);
}

} // namespace pages
