#pragma once

#include <cfg/line_reading.h>
#include <QStringView>

namespace cfg {

// Compares what a line shows with what the game will do with it: the engine's commands and
// words against the row as written, and the value against what the game accepts.
class LineCheck {
public:
    static LineReading read(QStringView line);

    // The value that the set `setIndex` of `line` gives its cvar, as the engine reads it.
    static QString valueOf(QStringView line, int setIndex);
    // The finding of a row whose cvar a later row sets again; the game keeps `laterValue`.
    static LineFinding setAgain(const CvarSet& set, const QString& laterValue);
};

} // namespace cfg
