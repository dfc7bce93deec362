/*
 * Answers questions about names by comparing them with fixed lists: commands, stock gametypes and
 * maps, and cvars that hold passwords. The command checks compare bytes exactly, so their callers
 * must pass lower case, while the checks on gametypes, maps and passwords fold case themselves
 * through CvarStore::lower. Nothing is kept between calls but the constant sets, each built at the
 * first call that needs it.
 */
#include <cfg/reading/server/cvar_store.h>
#include <cfg/reading/server/engine_commands.h>
#include <cfg/reading/server/engine_limits.h>
#include <QSet>

namespace cfg {

// The match is exact and covers the whole name: "map" is found, "MAP" and "map " are not. A name
// missing from this set may still be a game command, so a caller that wants to know whether a name
// is known at all has to ask isGameCommand too.
bool EngineCommands::isEngineCommand(const QByteArray& name) {
    static const QSet<QByteArray> names = {"banclient",
                                           "banuser",
                                           "clientkick",
                                           "cmdlist",
                                           "crash",
                                           "devmap",
                                           "dir",
                                           "dumpuser",
                                           "dvar_bool",
                                           "dvar_float",
                                           "dvar_int",
                                           "dvardump",
                                           "dvarlist",
                                           "error",
                                           "exec",
                                           "fast_restart",
                                           "fdir",
                                           "freeze",
                                           "fullpath",
                                           "gamecompletestatus",
                                           "heartbeat",
                                           "in_restart",
                                           "kick",
                                           "killserver",
                                           "map",
                                           "map_restart",
                                           "map_rotate",
                                           "meminfo",
                                           "net_dumpprofile",
                                           "onlykick",
                                           "path",
                                           "quit",
                                           "reset",
                                           "say",
                                           "scriptusage",
                                           "serverinfo",
                                           "set",
                                           "seta",
                                           "setfromdvar",
                                           "sets",
                                           "setu",
                                           "snd_refreshvolumemodgroups",
                                           "status",
                                           "stringusage",
                                           "systeminfo",
                                           "tell",
                                           "tempbanclient",
                                           "tempbanuser",
                                           "toggle",
                                           "togglep",
                                           "touchfile",
                                           "unbanuser",
                                           "vstr",
                                           "wait",
                                           "writeconfig",
                                           "writedefaults"};
    return names.contains(name);
}

// "say" stands in both command sets, so a yes here does not rule out a yes from isEngineCommand;
// the order in which a caller asks decides which kind it is taken for.
bool EngineCommands::isGameCommand(const QByteArray& name) {
    static const QSet<QByteArray> names = {"entitylist", "addip", "removeip", "listip", "say"};
    return names.contains(name);
}

// These four names are in the engine command set as well, so a caller that treats sets specially
// must not rely on isEngineCommand to tell them apart.
bool EngineCommands::isSet(const QByteArray& name) {
    return name == "set" || name == "sets" || name == "seta" || name == "setu";
}

bool EngineCommands::isStockGametype(QByteArrayView name) {
    // first() must not be asked for more bytes than the view has, hence the qMin with the name's
    // own size. The cut comes before the lowering, so a very long name is not copied whole. "TDM"
    // becomes "tdm" and matches.
    const QByteArray gametype =
        CvarStore::lower(name.first(qMin(name.size(), limits::kLongestLoadedName)).toByteArray());
    return gametype == "dm" || gametype == "tdm" || gametype == "sd" || gametype == "hq" ||
           gametype == "ctf";
}

bool EngineCommands::isStockMap(QByteArrayView name, GameVersion version) {
    // The maps that count as stock whatever the version; those that depend on it are tested apart
    // below, so a new map belongs here only if V1_0 has it too.
    static const QSet<QByteArray> firstMaps = {
        "mp_breakout", "mp_brecourt", "mp_burgundy",    "mp_carentan",  "mp_dawnville",
        "mp_decoy",    "mp_downtown", "mp_farmhouse",   "mp_leningrad", "mp_matmata",
        "mp_railyard", "mp_toujane",  "mp_trainstation"};
    const QByteArray map =
        CvarStore::lower(name.first(qMin(name.size(), limits::kLongestLoadedName)).toByteArray());
    if (firstMaps.contains(map))
        return true;
    // mp_harbor and mp_rhine count as stock from the versions after V1_0 on: "MP_Harbor" gives
    // true for V1_2 and false for V1_0.
    return version != GameVersion::V1_0 && (map == "mp_harbor" || map == "mp_rhine");
}

// Takes the name in whatever case the config wrote it, unlike the command checks above.
bool EngineCommands::isPassword(QByteArrayView cvar) {
    const QByteArray name = CvarStore::lower(cvar.toByteArray());
    return name == "rcon_password" || name == "g_password" || name == "sv_privatepassword";
}

bool EngineCommands::publishesPassword(QByteArrayView cvar, QByteArrayView value) {
    if (!isPassword(cvar) || value.isEmpty())
        return false;
    // "none" is an exception for g_password alone, in whatever case: "None" there publishes
    // nothing, whereas rcon_password set to "none" still counts as a password shown.
    return CvarStore::lower(cvar.toByteArray()) != "g_password" ||
           CvarStore::lower(value.toByteArray()) != "none";
}

} // namespace cfg
