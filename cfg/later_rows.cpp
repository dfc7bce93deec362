#include <cfg/later_rows.h>

namespace cfg {

// One look-up per set, from the line's last set to its first: the last set of a cvar that the
// engine takes wins, and one that it refuses leaves the earlier value in place.
std::optional<LaterRows::SetAgain> LaterRows::take(int line, const QList<CvarSet>& sets) {
    std::optional<SetAgain> setAgain;
    for (int i = int(sets.size()) - 1; i >= 0; --i) {
        Winner& winner = m_winners[EngineName{sets[i].cvar, sets[i].cvarHash}];
        if (winner.line >= 0 && winner.line != line)
            setAgain = SetAgain{i, winner};
        else if (winner.line < 0 && sets[i].takesEffect)
            winner = Winner{line, i};
    }
    return setAgain;
}

} // namespace cfg
