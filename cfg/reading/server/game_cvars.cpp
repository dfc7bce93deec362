/*
 * Sorts the reference table's cvars for one game version by when they are registered and whether
 * scripts read them. The lists hold pointers into the table, so its entries must stay in place.
 */
#include <array>
#include <cfg/reading/server/game_cvars.h>
#include <cfg/reference/cvar_reference.h>

namespace cfg {

const GameCvars& GameCvars::of(GameVersion version) {
    // Indexed by the enum's value, so the order must follow GameVersion.
    static const std::array<GameCvars, 3> versions = {
        GameCvars(GameVersion::V1_0), GameCvars(GameVersion::V1_2), GameCvars(GameVersion::V1_3)};
    return versions[size_t(version)];
}

GameCvars::GameCvars(GameVersion version) {
    for (const CvarEntry& entry : CvarReference::all()) {
        const CvarFacts& facts = entry.in(version);
        const Cvar cvar{&entry.name, &facts};
        if (facts.registration == CvarRegistration::AtStartup)
            m_atStartup.append(cvar);
        else if (facts.registration == CvarRegistration::AtMapLoad)
            m_atMapLoad.append(cvar);
        // Tested apart from registration, as a cvar can be in both kinds of list.
        if (facts.scriptRead != ScriptReadKind::None)
            m_readByScripts.append(cvar);
    }
}

} // namespace cfg
