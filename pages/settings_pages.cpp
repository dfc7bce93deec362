#include <pages/common/table_page.h>
#include <pages/page_definitions.h>
#include <pages/settings_pages.h>

namespace pages {

QList<SettingsPage*> createSettingsPages(QWidget* parent) {
    QList<SettingsPage*> pages;
    for (const PageDefinition* definition : pageDefinitions())
        pages.append(new TablePage(*definition, parent));
    return pages;
}

} // namespace pages
