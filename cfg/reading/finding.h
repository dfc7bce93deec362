#pragma once

#include <QString>

namespace cfg {

// A place where a config does something else than it shows, said in one sentence of what the
// game does instead.
struct Finding {
    enum class Severity {
        Error,   // the server stops, or runs none of the file
        Warning, // the game reads something else than the line shows
    };

    Severity severity = Severity::Warning;
    int line = 0;  // from 0
    int start = 0; // the characters of that line the finding is about; one character a byte
    int end = 0;   // one past the last
    QString sentence;
    // The number of the fact of the game's engine or scripts that the finding rests on.
    int fact = 0;

    bool operator==(const Finding&) const = default;
};

} // namespace cfg
