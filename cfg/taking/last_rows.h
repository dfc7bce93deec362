#pragma once

#include <cfg/engine_name.h>
#include <cfg/reading/read_command.h>
#include <QHash>
#include <QList>

namespace cfg {

// The command that gives each cvar the value it ends with: of several that set one cvar, the
// game keeps the last, and it matches names without regard to case.
class LastRows {
public:
    // Keeps views into `commands`, which must outlive this object unchanged.
    explicit LastRows(const QList<ReadCommand>& commands);

    // None when no command sets `cvar`.
    const ReadCommand* lastOf(QStringView cvar) const;
    bool isLast(const ReadCommand& command) const { return lastOf(command.cvar) == &command; }

private:
    const QList<ReadCommand>& m_commands;
    QHash<EngineName, qsizetype> m_last;
};

} // namespace cfg
