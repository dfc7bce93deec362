/*
 * Appends a section's title as a comment line, always with one blank line after it to part title
 * from rows.
 */
#include <cfg/cfg_line.h>
#include <cfg/cfg_text.h>
#include <cfg/writing/section_header.h>

namespace cfg {

void appendSectionHeader(CfgText& out, const QString& title, SectionPosition position) {
    if (position == SectionPosition::Later) {
        out.append(blankLine);
        out.append(blankLine);
    }
    out.append(commentLine(title));
    out.append(blankLine);
}

} // namespace cfg
