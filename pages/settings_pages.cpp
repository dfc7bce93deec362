/*
 * Makes one TablePage for each page definition and keeps their order, so a new definition brings
 * its page with it.
 */
#include <pages/common/table_page.h>
#include <pages/page_definitions.h>
#include <pages/settings_pages.h>

namespace pages {

QList<SettingsPage*> createSettingsPages(PageBuilding building, QWidget* parent) {
    QList<SettingsPage*> pages;
    for (const PageDefinition* definition : pageDefinitions())
        pages.append(new TablePage(*definition, building, parent));
    return pages;
}

} // namespace pages
