/*
 * Lets each section append to one shared text. The sections are not owned and must still exist
 * whenever generate() runs.
 */
#include <cfg/writing/cfg_generator.h>
#include <cfg/writing/section_header.h>
#include <utility>

namespace cfg {

CfgGenerator::CfgGenerator(QList<const CfgSection*> sections)
    : m_sections(std::move(sections)) {}

CfgText CfgGenerator::generate(SectionHeaders headers) const {
    CfgText text;
    auto position = SectionPosition::First;
    for (const CfgSection* section : m_sections) {
        if (headers == SectionHeaders::On)
            appendSectionHeader(text, section->sectionTitle(), position);
        section->writeSection(text);
        // Set even when the section wrote no rows, so only the very first header counts as first.
        position = SectionPosition::Later;
    }
    return text;
}

} // namespace cfg
