#pragma once

#include <QString>

namespace cfg {

class CfgText;

// One section of the script: what a settings page offers the generator.
class CfgSection {
public:
    virtual ~CfgSection() = default;
    virtual QString sectionTitle() const = 0;
    // Appends the section's rows in their order, reading the settings as they stand now.
    virtual void writeSection(CfgText& out) const = 0;
};

} // namespace cfg
