#include "later_rows.h"

namespace cfg {

std::optional<LaterRows::SetAgain> LaterRows::take(int line, const QList<CvarSet>& sets) {
    std::optional<SetAgain> setAgain;
    for (int i = 0; i < sets.size() && !setAgain; ++i) {
        const auto winner = m_winners.constFind(EngineName{sets[i].cvar});
        if (winner != m_winners.cend())
            setAgain = SetAgain{i, *winner};
    }
    // The last set of a cvar that the engine takes wins; one that it refuses leaves the earlier
    // value in place.
    for (int i = int(sets.size()) - 1; i >= 0; --i) {
        const EngineName name{sets[i].cvar};
        if (sets[i].takesEffect && !m_winners.contains(name))
            m_winners.insert(name, Winner{line, i});
    }
    return setAgain;
}

} // namespace cfg
