#pragma once

#include <QList>
#include <QString>

namespace cfg {

// A part of a line that the game will read otherwise than it shows, and what it does instead.
struct LineFinding {
    int start = 0;
    int length = 0;
    QString sentence;

    bool operator==(const LineFinding&) const = default;
};

// A cvar that a line sets.
struct CvarSet {
    QString cvar;        // as written
    size_t cvarHash = 0; // of the name as the engine matches it
    int nameStart = 0;
    int nameLength = 0;
    // The game takes the value; a value that the engine refuses leaves the cvar as it was.
    bool takesEffect = true;

    bool operator==(const CvarSet&) const = default;
};

// One line, read on its own.
struct LineReading {
    QList<LineFinding> findings;
    QList<CvarSet> sets;
};

} // namespace cfg
