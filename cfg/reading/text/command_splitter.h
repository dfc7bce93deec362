#pragma once

#include <QByteArrayView>
#include <QList>

namespace cfg {

// A command as the engine takes it out of its buffer: the bytes from `begin` to `end` of the
// text, its separator left out.
struct CommandSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
    // The command was longer than the engine takes: it ends at the cut, and the byte after the
    // cut is lost.
    bool cut = false;
    // The command is what the engine runs after a cut, from the rest of the same line.
    bool afterCut = false;
};

// Splits a config's text into commands as the engine's buffer does: at every CR and LF, and at
// a ";" after an even number of quote bytes, counted afresh for each command. Escapes and
// comments mean nothing here. A command longer than 4,095 bytes is cut, the next byte is
// dropped, and the rest runs as further commands.
class CommandSplitter {
public:
    // Empty commands are left out.
    static QList<CommandSpan> split(QByteArrayView text);
};

} // namespace cfg
