/*
 * Inserting front to back lets a later command overwrite the index of an earlier one for the same
 * cvar.
 */
#include <cfg/taking/last_rows.h>

namespace cfg {

LastRows::LastRows(const QList<ReadCommand>& commands)
    : m_commands(commands) {
    for (qsizetype i = 0; i < commands.size(); ++i) {
        // Commands without a cvar are left out, so isLast() is false for them.
        if (!commands.at(i).cvar.isEmpty())
            m_last.insert(EngineName::of(commands.at(i).cvar), i);
    }
}

const ReadCommand* LastRows::lastOf(QStringView cvar) const {
    const auto found = m_last.constFind(EngineName::of(cvar));
    return found == m_last.cend() ? nullptr : &m_commands.at(*found);
}

} // namespace cfg
