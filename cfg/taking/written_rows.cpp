#include <algorithm>
#include <cfg/cfg_text.h>
#include <cfg/engine_name.h>
#include <cfg/taking/written_rows.h>

namespace cfg {

WrittenRows::WrittenRows(const CfgText& script) {
    for (const QString& line : script.lines()) {
        if (std::optional<WrittenRow> row = WrittenRow::of(line))
            m_rows.append(*row);
    }
}

const WrittenRow* WrittenRows::rowOf(QStringView cvar) const {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const WrittenRow& row) {
        return EngineName::same(row.cvar, cvar);
    });
    return found == m_rows.end() ? nullptr : &*found;
}

} // namespace cfg
