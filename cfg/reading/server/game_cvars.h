#pragma once

#include <cfg/game_version.h>
#include <cfg/reference/cvar_entry.h>
#include <QList>

namespace cfg {

// The cvars of the reference table that one game version's server registers or scripts read,
// as the reading needs them. Made once per version, at the first reading.
class GameCvars {
public:
    struct Cvar {
        const QByteArray* name;
        const CvarFacts* facts;
    };

    static const GameCvars& of(GameVersion version);

    // Registered before a config runs.
    const QList<Cvar>& atStartup() const { return m_atStartup; }
    // Registered by the game when a map loads.
    const QList<Cvar>& atMapLoad() const { return m_atMapLoad; }
    // Read by the stock scripts when a map starts.
    const QList<Cvar>& readByScripts() const { return m_readByScripts; }

private:
    explicit GameCvars(GameVersion version);

    QList<Cvar> m_atStartup;
    QList<Cvar> m_atMapLoad;
    QList<Cvar> m_readByScripts;
};

} // namespace cfg
