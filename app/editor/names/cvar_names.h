#pragma once

#include <optional>
#include <QList>
#include <QString>

namespace app {

// A cvar's name as a line of the Editor writes it: where it stands (quotes left out) and its
// text.
struct CvarName {
    int start = 0;
    int end = 0; // one past the last character
    QString name;
    // The command that holds the name, which a cursor within it is on.
    int commandStart = 0;
    int commandEnd = 0;

    bool operator==(const CvarName&) const = default;
};

// Where a line of the Editor names cvars, the line split into commands and words as the engine
// splits them: the word after set, seta, sets, setu, reset, toggle, togglep and vstr, both after
// setfromdvar, and a command's first word when it is the name of a cvar that has a card (as in
// "sv_maxRate 25000", which sets it).
class CvarNames {
public:
    static QList<CvarName> inLine(const QString& line);
    // The name on which the character `column` stands; none between names.
    static std::optional<CvarName> at(const QString& line, int column);
    // The name that the command at `column` gives, or else the first that the line gives.
    static std::optional<CvarName> ofLine(const QString& line, int column);
};

} // namespace app
