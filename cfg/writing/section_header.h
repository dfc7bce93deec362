#pragma once

#include <QString>

namespace cfg {

class CfgText;

enum class SectionPosition { First, Later };

// The comment that opens a section; later sections are set off from the one before by two
// blank lines.
void appendSectionHeader(CfgText& out, const QString& title, SectionPosition position);

} // namespace cfg
