/*
 * Keeps one set of setting values per page, in the order of pageDefinitions, so that one index
 * finds both a page and its values. Tests change values through of, then script pairs each page
 * with its values for the generator.
 */
#pragma once

#include <cfg/settings/memory_setting_values.h>
#include <cfg/writing/cfg_generator.h>
#include <pages/page_definitions.h>
#include <vector>

// Every page's settings held in memory, written as "Create!" writes the pages.
class PageState {
public:
    PageState() {
        for (const pages::PageDefinition* page : pages::pageDefinitions())
            m_values.push_back(page->initialValues());
    }
    // Needs one entry per page, in that same order: with fewer, script ends in std::out_of_range.
    explicit PageState(std::vector<cfg::MemorySettingValues> values)
        : m_values(std::move(values)) {}

    cfg::MemorySettingValues& of(qsizetype page) { return m_values.at(size_t(page)); }
    const cfg::MemorySettingValues& of(qsizetype page) const { return m_values.at(size_t(page)); }

    cfg::CfgText script(cfg::SectionHeaders headers) const {
        std::vector<Section> sections;
        for (qsizetype i = 0; i < pages::pageDefinitions().size(); ++i)
            sections.push_back({*pages::pageDefinitions().at(i), of(i)});
        // Pointers are taken only once the vector is full, as a push_back that grows it would
        // leave earlier pointers dangling.
        QList<const cfg::CfgSection*> order;
        for (const Section& section : sections)
            order.append(&section);
        return cfg::CfgGenerator(order).generate(headers);
    }

private:
    // Borrows the page and its values, so it must not outlive either.
    struct Section : cfg::CfgSection {
        Section(const pages::PageDefinition& page, const cfg::SettingValues& values)
            : m_page(page)
            , m_values(values) {}
        QString sectionTitle() const override { return m_page.info.title(); }
        void writeSection(cfg::CfgText& out) const override { m_page.writeSection(m_values, out); }
        const pages::PageDefinition& m_page;
        const cfg::SettingValues& m_values;
    };

    std::vector<cfg::MemorySettingValues> m_values;
};
