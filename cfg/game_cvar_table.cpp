/*
 * Holds the fixed list of cvars whose values the game restricts, and looks them up by name. Each
 * row's kind of limit decides which of its other fields mean something: numbers for the two range
 * kinds, a list of words for OneOf and Gametype, none for the rest.
 */
#include <cfg/engine_name.h>
#include <cfg/game_cvar_table.h>

namespace cfg {

// Built on the first call and kept until the program ends. An EngineRange row must give both
// limits, since the refusal message reads both. An empty low limit lets small values through: for
// scr_dm_timelimit -5 passes and 1441 does not.
const QList<GameCvar>& GameCvarTable::all() {
    using enum GameLimit;
    // clang-format off
    static const QList<GameCvar> table = {
        {u"sv_maxRate",        EngineRange, 0,  25000},
        {u"sv_fps",            EngineRange, 10, 1000},
        {u"sv_maxclients",     EngineRange, 1,  64},
        {u"sv_privateClients", EngineRange, 0,  64},
        {u"sv_voiceQuality",   EngineRange, 0,  9},
        {u"sv_reconnectlimit", EngineRange, 0,  1800},
        {u"sv_kickBanTime",    EngineRange, 0,  3600},
        {u"sv_minPing",        EngineRange, 0,  999},
        {u"sv_maxPing",        EngineRange, 0,  999},
        {u"scr_dm_timelimit",  ScriptClamp, {}, 1440, "", "time limits go up to 1440 minutes"},
        {u"scr_tdm_timelimit", ScriptClamp, {}, 1440, "", "time limits go up to 1440 minutes"},
        {u"scr_sd_timelimit",  ScriptClamp, {}, 1440, "", "time limits go up to 1440 minutes"},
        {u"scr_hq_timelimit",  ScriptClamp, {}, 1440, "", "time limits go up to 1440 minutes"},
        {u"scr_ctf_timelimit", ScriptClamp, {}, 1440, "", "time limits go up to 1440 minutes"},
        {u"scr_sd_graceperiod", ScriptClamp, 0,  60,   "", "the grace period goes from 0 to 60 seconds"},
        {u"scr_sd_roundlength", ScriptClamp, {}, 10,   "", "rounds last up to 10 minutes"},
        {u"scr_sd_bombtimer",  ScriptClamp, 30, 120,  "", "the bomb timer goes from 30 to 120 seconds"},
        {u"scr_friendlyfire",  OneOf,       {}, {},   "0 1 2 3"},
        {u"g_gametype",        Gametype,    {}, {},   "dm tdm sd hq ctf"},
        {u"g_banIPs",          AddressList},
        {u"sv_hostname",       ServerInfo},
    };
    // clang-format on
    return table;
}

const GameCvar* GameCvarTable::find(QStringView cvar) {
    // The loop must bind by reference: the address returned is that of the row in the static list,
    // which outlives the call.
    for (const GameCvar& entry : all()) {
        if (EngineName::same(cvar, entry.name))
            return &entry;
    }
    // Null means that the table knows no limit for this cvar.
    return nullptr;
}

} // namespace cfg
