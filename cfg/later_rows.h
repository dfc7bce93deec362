#pragma once

#include <cfg/engine_name.h>
#include <cfg/line_reading.h>
#include <optional>
#include <QHash>

namespace cfg {

// Finds the rows whose cvar a later row sets again: of all the values a cvar is given, the game
// keeps the last one it takes. Lines are given from the last one up.
class LaterRows {
public:
    struct Winner {
        int line = -1;
        int setIndex = -1; // among the sets of its line
    };
    struct SetAgain {
        int setIndex = -1; // the first set of the line that a later line sets again
        Winner winner;
    };

    // The sets' names are kept as views: `sets` must outlive this object.
    std::optional<SetAgain> take(int line, const QList<CvarSet>& sets);

private:
    QHash<EngineName, Winner> m_winners; // with no line where no set is taken yet
};

} // namespace cfg
