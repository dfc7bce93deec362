/*
 * Indexes the rows by cvar, a later row replacing an earlier one. Returned pointers lead into this
 * object's own list and must not outlive it.
 */
#include <cfg/cfg_text.h>
#include <cfg/taking/written_rows.h>

namespace cfg {

WrittenRows::WrittenRows(const CfgText& script)
    : m_rows(script.rows()) {
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_byCvar.insert(EngineName::of(m_rows.at(i).cvar), i);
}

const SettingRow* WrittenRows::rowOf(QStringView cvar) const {
    const auto found = m_byCvar.constFind(EngineName::of(cvar));
    return found == m_byCvar.cend() ? nullptr : &m_rows.at(*found);
}

} // namespace cfg
