#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace cfg {

// A part of a line of the script that the game will read otherwise than it shows.
struct CfgFinding {
    int line = 0; // from 0
    int start = 0;
    int length = 0;
    QString sentence;

    bool operator==(const CfgFinding&) const = default;
};

// Reads a whole script as the game will: each line as the engine runs it, each value against
// what the game accepts, and each row against the later rows that set its cvar again. It only
// reports; it changes nothing.
class CfgCheck {
public:
    // In the order of the lines, and within a line of the characters.
    static QList<CfgFinding> check(const QStringList& lines);
};

} // namespace cfg
