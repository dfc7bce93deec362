/*
 * Holds a fixed table of engine cvars with their type, default, range, flags and time of
 * registration, and looks rows up by name. The table is built on the first call of all() and never
 * changes afterwards, so find() can hand out pointers into it that callers may keep without owning
 * them. Both functions only read it once it is built, and no order of calls is needed.
 */
#include <cfg/reading/registered_cvars.h>
#include <limits>
#include <QByteArray>

namespace cfg {
namespace {

// The bounds of a 32-bit int, kept as doubles because low and high are doubles for every type. A
// double holds each 32-bit integer exactly, so nothing is rounded at the edges.
constexpr double kIntMax = 2147483647;
// The decimal point makes this a double from the start. Without it, 2147483648 would be an integer
// literal one above the largest int, and would take a wider type before the minus applied.
constexpr double kIntMin = -2147483648.0;
// The lowest float is the negative of this, as in the row of g_knockback.
// numeric_limits<float>::min() would not do there: it is the smallest positive normal float, not
// the most negative one.
constexpr double kFloatMax = std::numeric_limits<float>::max();

} // namespace

// Columns follow the fields of RegisteredCvar: name, type, default, low, high, flags, when,
// registeredAgain. A row that stops early takes the header's defaults for the rest, so
// sv_privatePassword has no flags and is registered at startup. To give a later field, the earlier
// ones must be written out, which is why g_password spells out 0, 0, 0 before AtMapLoad. String
// rows keep low and high at 0 because text has no numeric range, so look at the type before using
// them. Flags combine by bits: Archive | ServerInfo | Latch is 0x1 + 0x4 + 0x20 = 0x25.
const QList<RegisteredCvar>& RegisteredCvars::all() {
    using enum CvarType;
    using enum Registered;
    using namespace CvarFlag;
    // clang-format off
    static const QList<RegisteredCvar> table = {
        {"sv_hostname",             String, "CoD2Host",       0, 0,       Archive | ServerInfo},
        {"sv_maxclients",           Int,    "20",             1, 64,      Archive | ServerInfo | Latch, AtStartup, true},
        {"sv_privateClients",       Int,    "0",              0, 64,      ServerInfo},
        {"sv_privatePassword",      String, ""},
        {"rcon_password",           String, ""},
        {"g_password",              String, "",               0, 0,       0, AtMapLoad},
        {"sv_maxRate",              Int,    "0",              0, 25000,   Archive | ServerInfo},
        {"sv_fps",                  Int,    "20",             10, 1000},
        {"sv_minPing",              Int,    "0",              0, 999,     Archive | ServerInfo},
        {"sv_maxPing",              Int,    "0",              0, 999,     Archive | ServerInfo},
        {"sv_floodProtect",         Bool,   "1",              0, 1,       Archive | ServerInfo},
        {"sv_allowDownload",        Bool,   "1",              0, 1,       Archive},
        {"sv_allowAnonymous",       Bool,   "0",              0, 1,       ServerInfo},
        {"sv_pure",                 Bool,   "1",              0, 1,       ServerInfo | SystemInfo},
        {"sv_voice",                Bool,   "0",              0, 1,       Archive | ServerInfo | SystemInfo},
        {"sv_voiceQuality",         Int,    "1",              0, 9,       SystemInfo},
        {"sv_reconnectlimit",       Int,    "3",              0, 1800,    Archive},
        {"sv_timeout",              Int,    "240",            0, 1800},
        {"sv_zombietime",           Int,    "2",              0, 1800},
        {"sv_kickBanTime",          Float,  "300",            0, 3600},
        {"sv_padPackets",           Int,    "0",              0, kIntMax},
        {"sv_disableClientConsole", Bool,   "0",              0, 1,       SystemInfo},
        {"sv_allowedClan1",         String, ""},
        {"sv_allowedClan2",         String, ""},
        {"sv_keywords",             String, "",               0, 0,       ServerInfo},
        {"sv_mapRotation",          String, ""},
        {"sv_mapRotationCurrent",   String, ""},
        {"sv_cheats",               Bool,   "0",              0, 1,       SystemInfo | Init},
        {"g_gametype",              String, "dm",             0, 0,       ServerInfo | Latch, AtStartup, true},
        {"g_allowVote",             Bool,   "1",              0, 1,       0, AtMapLoad},
        {"g_deadChat",              Bool,   "0",              0, 1,       Archive, AtMapLoad},
        {"g_log",                   String, "games_mp.log",   0, 0,       Archive, AtMapLoad},
        {"g_logSync",               Bool,   "0",              0, 1,       Archive, AtMapLoad},
        {"g_banIPs",                String, "",               0, 0,       Archive, AtMapLoad},
        {"g_antilag",               Bool,   "1",              0, 1,       Archive | ServerInfo, AtMapLoad},
        {"g_inactivity",            Int,    "0",              0, kIntMax, 0, AtMapLoad},
        {"g_motd",                  String, "",               0, 0,       0, AtMapLoad},
        {"g_oldVoting",             Bool,   "1",              0, 1,       Archive, AtMapLoad},
        {"g_voteAbstainWeight",     Float,  "0.5",            0, 1,       Archive, AtMapLoad},
        {"g_smoothClients",         Bool,   "1",              0, 1,       0, AtMapLoad},
        {"g_maxDroppedWeapons",     Int,    "16",             1, 32,      0, AtMapLoad},
        {"g_speed",                 Int,    "190",            kIntMin, kIntMax, 0, AtMapLoad},
        {"g_gravity",               Float,  "800",            1, kFloatMax, 0, AtMapLoad},
        {"g_knockback",             Float,  "1000",           -kFloatMax, kFloatMax, 0, AtMapLoad},
        {"voice_global",            Bool,   "0",              0, 1,       Archive, AtMapLoad},
        {"voice_localEcho",         Bool,   "0",              0, 1,       Archive, AtMapLoad},
        {"voice_deadChat",          Bool,   "0",              0, 1,       Archive, AtMapLoad},
        {"logfile",                 Int,    "0",              0, 2},
        {"developer",               Int,    "0",              0, 2},
        {"dedicated",               Int,    "2",              0, 2,       ReadOnly},
        {"com_hunkMegs",            Int,    "160",            1, 512,     Archive | Latch},
        {"net_ip",                  String, "localhost",      0, 0,       Init},
        {"net_port",                Int,    "28960",          0, 999999,  Init},
        {"fs_game",                 String, "",               0, 0,       ServerInfo | SystemInfo | Init},
        {"fs_basepath",             String, "",               0, 0,       Init},
        {"fs_homepath",             String, "",               0, 0,       Init},
        {"fs_restrict",             Bool,   "0",              0, 1,       Init},
        {"timescale",               Float,  "1",              0.001, 1000, SystemInfo | Cheat},
        {"protocol",                Int,    "115",            kIntMin, kIntMax,   ServerInfo | ReadOnly},
        {"shortversion",            String, "1.0",            0, 0,       ServerInfo | ReadOnly},
        {"mapname",                 String, "",               0, 0,       ServerInfo | ReadOnly},
        {"gamename",                String, "Call of Duty 2", 0, 0,       ServerInfo | ReadOnly, AtMapLoad},
        {"sv_mapname",              String, "",               0, 0,       ServerInfo | ReadOnly, AtMapLoad},
    };
    // clang-format on
    return table;
}

const RegisteredCvar* RegisteredCvars::find(QByteArrayView name) {
    // The loop variable must stay a reference: the address returned below has to be that of the
    // table's row, and a copy would be gone once the function returns.
    for (const RegisteredCvar& cvar : all()) {
        // Compares whole names, folding ASCII case only: SV_FPS finds sv_fps, but sv_map does not
        // find sv_mapRotation.
        if (name.compare(QByteArrayView(cvar.name), Qt::CaseInsensitive) == 0)
            return &cvar;
    }
    // A name outside the table gives null, the scr_* cvars among them, so callers must check
    // before they read a field.
    return nullptr;
}

} // namespace cfg
