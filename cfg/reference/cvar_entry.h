#pragma once

#include <array>
#include <cfg/game_version.h>
#include <cfg/reference/cvar_facts.h>
#include <QByteArray>

namespace cfg {

// One cvar of the reference table: its name as the game spells it, and what each game version
// does with it.
struct CvarEntry {
    QByteArray name;
    std::array<CvarFacts, 3> facts;

    const CvarFacts& in(GameVersion version) const { return facts[size_t(version)]; }
};

} // namespace cfg
