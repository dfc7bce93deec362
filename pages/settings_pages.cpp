#include "settings_pages.h"

#include "common/table_page.h"
#include "page_definitions.h"

namespace pages {

QList<SettingsPage*> createSettingsPages(QWidget* parent) {
    QList<SettingsPage*> pages;
    for (const PageDefinition* definition : pageDefinitions())
        pages.append(new TablePage(*definition, parent));
    return pages;
}

} // namespace pages
