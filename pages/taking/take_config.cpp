/*
 * Connects an opened config with the settings pages: it hands them the config's values and reports
 * which lines they hold. Both reports generate a script from page sections and pass it to the
 * line-by-line holdingOf. They differ in the source of the sections: the pages themselves, or
 * TakenSection objects filled from the config, which leave the pages untouched.
 */
#include <cfg/taking/last_rows.h>
#include <cfg/writing/cfg_generator.h>
#include <pages/common/table_page.h>
#include <pages/taking/take_config.h>
#include <pages/taking/taken_values.h>
#include <vector>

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

namespace {

// A page's section as it would stand with the values a config gives it.
class TakenSection : public cfg::CfgSection {
public:
    TakenSection(const PageDefinition& page, cfg::MemorySettingValues values)
        : m_page(page)
        , m_values(std::move(values)) {}
    QString sectionTitle() const override { return m_page.info.title(); }
    void writeSection(cfg::CfgText& out) const override { m_page.writeSection(m_values, out); }

private:
    // Kept by reference, so the page must outlive the section; the values are its own, as they are
    // made just for it.
    const PageDefinition& m_page;
    cfg::MemorySettingValues m_values;
};

} // namespace

LineHolding holdingOnceTaken(const QList<SettingsPage*>& pages, const QStringList& lines,
                             const QList<cfg::ReadCommand>& commands) {
    const cfg::LastRows rows(commands);
    std::vector<TakenSection> taken;
    QList<const PageDefinition*> definitions;
    for (const TablePage* page : tablePages(pages)) {
        taken.emplace_back(page->definition(), takenValues(page->definition(), rows));
        definitions.append(&page->definition());
    }
    QList<const cfg::CfgSection*> sections;
    // Addresses are taken in a second loop because emplace_back may move the sections while the
    // vector grows, which would leave earlier pointers dangling.
    for (const TakenSection& section : taken)
        sections.append(&section);
    const cfg::CfgText script = cfg::CfgGenerator(sections).generate(cfg::SectionHeaders::Off);
    return holdingOf(lines, commands, script, definitions);
}

LineHolding takeConfig(const QList<SettingsPage*>& pages, const QStringList& lines,
                       const QList<cfg::ReadCommand>& commands) {
    // Values go in first, as the report generates its script from what the pages hold at that
    // moment.
    takeValues(pages, commands);
    return holdingOf(pages, lines, commands);
}

} // namespace pages
