#include <cfg/cfg_generator.h>
#include <cfg/taking/last_rows.h>
#include <pages/common/table_page.h>
#include <pages/taking/take_config.h>
#include <pages/taking/taken_values.h>

namespace pages {

void takeValues(const QList<SettingsPage*>& pages, const QList<cfg::ReadCommand>& commands) {
    const cfg::LastRows rows(commands);
    for (TablePage* page : tablePages(pages))
        page->takeValues(takenValues(page->definition(), rows));
}

LineHolding holdingOf(const QList<SettingsPage*>& pages, const QStringList& lines,
                      const QList<cfg::ReadCommand>& commands) {
    QList<const cfg::CfgSection*> sections;
    QList<const PageDefinition*> definitions;
    for (const TablePage* page : tablePages(pages)) {
        sections.append(page);
        definitions.append(&page->definition());
    }
    // Section headers are comments, which hold nothing.
    const cfg::CfgText script = cfg::CfgGenerator(sections).generate(cfg::SectionHeaders::Off);
    return holdingOf(lines, commands, script, definitions);
}

LineHolding takeConfig(const QList<SettingsPage*>& pages, const QStringList& lines,
                       const QList<cfg::ReadCommand>& commands) {
    takeValues(pages, commands);
    return holdingOf(pages, lines, commands);
}

} // namespace pages
