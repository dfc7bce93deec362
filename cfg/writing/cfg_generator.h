#pragma once

#include <cfg/cfg_text.h>
#include <cfg/writing/cfg_section.h>
#include <QList>

namespace cfg {

enum class SectionHeaders { Off, On };

// Turns the settings pages into the script, section by section in their fixed order.
class CfgGenerator {
public:
    explicit CfgGenerator(QList<const CfgSection*> sections);

    // Each section's header (when asked for) and then its rows; a section that yields no rows
    // still gets its header.
    CfgText generate(SectionHeaders headers) const;

private:
    QList<const CfgSection*> m_sections;
};

} // namespace cfg
