/*
 * Builds the rows for the cvars that the server program registers itself, among them the sv_
 * settings, the network and file settings and the read-only facts about the running game. Unlike
 * the scripts' cvars, these have a type, and each one that is not a String also carries the lowest
 * and highest value it takes. The rows differ too much for helpers, so they are written out in
 * full in one list, which is made anew at each call. What a row says in words, in its flags and in
 * takesEffect is set separately, so a change to one has to be carried over to the others by hand.
 */
#include <cfg/reference/cvar_rows.h>
#include <limits>

namespace cfg::CvarRows {
namespace {

// The upper bound of sv_padPackets, which has no smaller limit of its own. It is a double because
// the bounds of a row are fractional numbers: timescale starts at 0.001. Nothing is lost on the
// way, since a double holds whole numbers exactly up to 2 to the power of 53, far above the
// 2147483647 of a 32-bit int.
constexpr double kIntMax = std::numeric_limits<int>::max();

} // namespace

// Latch alone does not say when a change counts: sv_maxclients and g_gametype wait for the next
// map and are registered again, while com_hunkMegs waits for the next start. sv_pure waits for a
// map with no Latch at all. Likewise Init goes with CommandLineOnly for net_ip, but with Never for
// sv_cheats, which map commands set. The sv_fps note rests on whole milliseconds: 1000/30 is cut
// to 33, and 1000/33 gives about 30.3 frames. protocol has 115 as default, low and high, so no
// other value fits.
QList<Row> server() {
    using enum CvarReader;
    using enum CvarValueType;
    using enum TakesEffect;
    using namespace DvarFlag;
    // Short for the registration that every row but the last one has. loc_language uses
    // NotRecorded, and it has no default, flags or takesEffect either, because only its range is
    // known; do not give it this constant merely to match the rest. The using lines above are
    // inside the function so that short names such as Int, String and Init are not spread over the
    // whole file.
    constexpr CvarRegistration kStartup = CvarRegistration::AtStartup;
    // clang-format off
    return {
        {"sv_hostname", {.reader = ServerAndScripts, .type = String, .defaultValue = "CoD2Host",
            .flags = Archive | ServerInfo, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "The name players see for this server, both in browsers and in the game's "
                       "menus.",
            .watchFor = "Colour codes such as ^1 work. A name longer than 995 bytes stops the "
                        "server. Left empty, the scripts put CoDHost in its place."}},
        {"sv_maxclients", {.reader = Server, .type = Int, .defaultValue = "20", .low = 1,
            .high = 64, .flags = Archive | ServerInfo | Latch, .registration = kStartup,
            .registeredAgain = true, .takesEffect = NextMap,
            .meaning = "How many players the server has room for.",
            .watchFor = "A number outside 1 to 64 is refused and the old one stays. A change waits "
                        "for the next map, map_restart or fast_restart."}},
        {"sv_privateClients", {.reader = Server, .type = Int, .defaultValue = "0", .low = 0,
            .high = 64, .flags = ServerInfo, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Keeps this many slots free for holders of sv_privatePassword.",
            .watchFor = "The held slots are part of sv_maxclients, not extra ones. While "
                        "sv_privatePassword is empty, anyone can probably take them."}},
        {"sv_privatePassword", {.reader = Server, .type = String, .defaultValue = "",
            .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Players who give this password may take the held-back slots.",
            .watchFor = "Case matters. Players give one password for this and for g_password. "
                        "Set with sets, it would be shown in the server info."}},
        {"rcon_password", {.reader = Server, .type = String, .defaultValue = "",
            .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Admins give this password to run commands from afar (rcon); left "
                       "empty, it switches rcon off.",
            .watchFor = "Case matters. Never set it with sets: the server info would show it to "
                        "everyone. Written rconpassword, without the underscore, it does "
                        "nothing."}},
        {"sv_maxRate", {.reader = Server, .type = Int, .defaultValue = "0", .low = 0, .high = 25000,
            .flags = Archive | ServerInfo, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Caps the data sent to each player, in bytes a second; 0 lets every "
                       "player's own rate decide.",
            .watchFor = "The server itself raises 1 to 999 to 1000."}},
        {"sv_fps", {.reader = Server, .type = Int, .defaultValue = "20", .low = 10, .high = 1000,
            .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Server frames per second: how often the game world is worked out.",
            .watchFor = "A frame lasts 1000/sv_fps whole milliseconds, so a number that does not "
                        "divide 1000 runs a little fast: 30 gives about 30.3 frames a second."}},
        {"sv_minPing", {.reader = Server, .type = Int, .defaultValue = "0", .low = 0, .high = 999,
            .flags = Archive | ServerInfo, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Turns away anyone whose ping at connect is below this number; 0 sets no "
                       "minimum.",
            .watchFor = "Only the ping measured at connect counts. Players on the LAN or on the "
                        "same machine are never tested."}},
        {"sv_maxPing", {.reader = Server, .type = Int, .defaultValue = "0", .low = 0, .high = 999,
            .flags = Archive | ServerInfo, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Turns away anyone whose ping at connect is above this number; 0 sets no "
                       "limit.",
            .watchFor = "Only the ping measured at connect counts: nobody already playing is "
                        "kicked for a high ping. LAN players are never tested."}},
        {"sv_floodProtect", {.reader = Server, .type = Bool, .defaultValue = "1", .low = 0,
            .high = 1,
            .flags = Archive | ServerInfo, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Drops any chat line or command a player sends sooner than 0.8 seconds "
                       "after his previous one.",
            .watchFor = "The team, score and mr commands are never held back."}},
        {"sv_allowDownload", {.reader = Server, .type = Bool, .defaultValue = "1", .low = 0,
            .high = 1, .flags = Archive, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Whether the game server itself hands out maps and mods that a joining "
                       "player is missing.",
            .watchFor = "The game's own iw_ files are probably never offered."}},
        {"sv_allowAnonymous", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0,
            .high = 1, .flags = ServerInfo, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Passed on to Activision's key server with each player's check, probably "
                       "to say whether players it cannot verify may join.",
            .watchFor = "The key server decides what to do with it; the effect is not settled."}},
        {"sv_pure", {.reader = Server, .type = Bool, .defaultValue = "1", .low = 0, .high = 1,
            .flags = ServerInfo | SystemInfo, .registration = kStartup, .takesEffect = NextMap,
            .meaning = "Checks that each player's game files are the same as the server's, and "
                       "drops anyone whose files were altered.",
            .watchFor = "The list of files to match is made when a map loads. With no .iwd file "
                        "loaded, the server warns at map load."}},
        {"sv_voice", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .flags = Archive | ServerInfo | SystemInfo, .registration = kStartup,
            .takesEffect = AtOnce,
            .meaning = "Whether the server relays voice chat between players.",
            .watchFor = "voice_global, voice_deadChat and voice_localEcho then decide who hears "
                        "whom."}},
        {"sv_voiceQuality", {.reader = Server, .type = Int, .defaultValue = "1", .low = 0,
            .high = 9, .flags = SystemInfo, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Sets how good voice chat sounds in the players' games.",
            .watchFor = "The server only passes it on to players; it makes no use of it itself."}},
        {"sv_reconnectlimit", {.reader = Server, .type = Int, .defaultValue = "3", .low = 0,
            .high = 1800, .flags = Archive, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "How long, in seconds, one address has to wait between two connection "
                       "attempts.",
            .watchFor = "An earlier try is refused."}},
        {"sv_timeout", {.reader = Server, .type = Int, .defaultValue = "240", .low = 0,
            .high = 1800, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Seconds a player who lost connection keeps his slot.",
            .watchFor = "He is dropped only once the time has run out on several checks in a "
                        "row, so it takes a little longer than this."}},
        {"sv_zombietime", {.reader = Server, .type = Int, .defaultValue = "2", .low = 0,
            .high = 1800, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "After a player leaves, his slot stays closed to newcomers for this many "
                       "seconds."}},
        {"sv_kickBanTime", {.reader = Server, .type = Float, .defaultValue = "300", .low = 0,
            .high = 3600, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "How long, in seconds, a player removed by kick or a temporary ban is kept "
                       "off the server.",
            .watchFor = "A change probably counts for bans already running too. Only kick and "
                        "the tempBan commands use it."}},
        {"sv_padPackets", {.reader = Server, .type = Int, .defaultValue = "0", .low = 0,
            .high = kIntMax, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Pads each update sent to players with this many useless bytes; meant "
                       "only for debugging.",
            .watchFor = "Anything but 0 only wastes bandwidth."}},
        {"sv_disableClientConsole", {.reader = Server, .type = Bool, .defaultValue = "0",
            .low = 0, .high = 1,
            .flags = SystemInfo, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Asks players' games to keep their console closed on this server.",
            .watchFor = "The server only passes it on; the players' games probably do the "
                        "blocking."}},
        {"sv_allowedClan1", {.reader = Nothing, .type = String, .defaultValue = "",
            .registration = kStartup, .takesEffect = Never,
            .meaning = "The server creates it and then ignores it.",
            .watchFor = "Whatever it holds, nothing changes."}},
        {"sv_allowedClan2", {.reader = Nothing, .type = String, .defaultValue = "",
            .registration = kStartup, .takesEffect = Never,
            .meaning = "The server creates it and then ignores it.",
            .watchFor = "Whatever it holds, nothing changes."}},
        {"sv_keywords", {.reader = Server, .type = String, .defaultValue = "",
            .flags = ServerInfo, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Search words that server browsers can find the server by; they travel "
                       "in the server info.",
            .watchFor = "Nothing in the game uses them."}},
        {"sv_mapRotation", {.reader = Server, .type = String, .defaultValue = "",
            .registration = kStartup, .takesEffect = NextMap,
            .meaning = "The order of gametypes and maps the server cycles through, written as "
                       "gametype tdm map mp_toujane map mp_carentan.",
            .watchFor = "A new list is used only once the rest of the running one "
                        "(sv_mapRotationCurrent) is played. At most 985 bytes work: a longer "
                        "list ends the map when the rotation moves on, and one over 992 bytes "
                        "stops the server."}},
        {"sv_mapRotationCurrent", {.reader = Server, .type = String, .defaultValue = "",
            .registration = kStartup, .takesEffect = NextMap,
            .meaning = "What is left of the rotation to play; clearing it sends the rotation "
                       "back to its first entry.",
            .watchFor = "The server does not keep it when it restarts."}},
        {"sv_cheats", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .flags = SystemInfo | Init, .registration = kStartup, .takesEffect = Never,
            .meaning = "Turns on cheat commands, and settings guarded against cheating such as "
                       "timescale.",
            .watchFor = "A config cannot set it: it is write-protected. Every map command sets "
                        "it back to 0, and only devmap turns it on."}},
        {"g_gametype", {.reader = ServerAndScripts, .type = String, .defaultValue = "dm",
            .flags = ServerInfo | Latch, .registration = kStartup, .registeredAgain = true,
            .takesEffect = NextMap,
            .meaning = "Chooses the kind of game for the next map: dm, tdm, sd, hq or ctf.",
            .watchFor = "An unknown name falls back to dm. In sv_mapRotation the word gametype "
                        "sets it for the maps after it. It does not change between Search and "
                        "Destroy rounds."}},
        {"logfile", {.reader = Server, .type = Int, .defaultValue = "0", .low = 0, .high = 2,
            .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Copies the console into console_mp_server.log: 0 not at all, 1 in batches, "
                       "2 line by line.",
            .watchFor = "Setting 0 later stops the writing but leaves the file open."}},
        {"developer", {.reader = Server, .type = Int, .defaultValue = "0", .low = 0, .high = 2,
            .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Adds messages meant for the game's developers to the console and its "
                       "log."}},
        {"dedicated", {.reader = Server, .type = Int, .defaultValue = "2", .low = 0, .high = 2,
            .flags = ReadOnly, .registration = kStartup, .takesEffect = Never,
            .meaning = "Marks the program as a dedicated server; the value is built in.",
            .watchFor = "Every set is refused as read only, even set dedicated 2."}},
        {"com_hunkMegs", {.reader = Server, .type = Int, .defaultValue = "160", .low = 1,
            .high = 512,
            .flags = Archive | Latch, .registration = kStartup, .takesEffect = NextStart,
            .meaning = "How much memory, in megabytes, is set aside at start for maps and models.",
            .watchFor = "A change waits for the server's next start; the server keeps it in "
                        "config_mp_server.cfg."}},
        {"net_ip", {.reader = Server, .type = String, .defaultValue = "localhost",
            .flags = Init, .registration = kStartup, .takesEffect = CommandLineOnly,
            .meaning = "Which of the machine's addresses the server takes connections on.",
            .watchFor = "Write-protected in a config: give +set net_ip on the server's command "
                        "line."}},
        {"net_port", {.reader = Server, .type = Int, .defaultValue = "28960", .low = 0,
            .high = 999999, .flags = Init, .registration = kStartup, .takesEffect = CommandLineOnly,
            .meaning = "The UDP port number players connect to.",
            .watchFor = "Write-protected in a config: give +set net_port on the server's command "
                        "line. The range goes to 999999, but ports end at 65535."}},
        {"fs_game", {.reader = Server, .type = String, .defaultValue = "",
            .flags = ServerInfo | SystemInfo | Init, .registration = kStartup,
            .takesEffect = CommandLineOnly,
            .meaning = "Runs the server with the mod in this folder.",
            .watchFor = "Write-protected in a config: give +set fs_game on the server's command "
                        "line."}},
        // The facts say no more of these three than how they are registered.
        {"fs_basepath", {.type = String, .defaultValue = "", .flags = Init,
            .registration = kStartup}},
        {"fs_homepath", {.type = String, .defaultValue = "", .flags = Init,
            .registration = kStartup}},
        {"fs_restrict", {.type = Bool, .defaultValue = "0", .low = 0, .high = 1, .flags = Init,
            .registration = kStartup}},
        {"timescale", {.reader = Server, .type = Float, .defaultValue = "1", .low = 0.001,
            .high = 1000,
            .flags = SystemInfo | Cheat, .registration = kStartup, .takesEffect = AtOnce,
            .meaning = "Makes the game run faster or slower by this factor.",
            .watchFor = "Cheat-protected: refused unless sv_cheats is 1."}},
        {"protocol", {.reader = Server, .type = Int, .defaultValue = "115", .low = 115, .high = 115,
            .flags = ServerInfo | ReadOnly, .registration = kStartup, .takesEffect = Never,
            .meaning = "The version of the network protocol, which server browsers display.",
            .watchFor = "Read only. Only players of the same game version can join: 1.0 speaks "
                        "115, 1.2 speaks 117 and 1.3 speaks 118."}},
        {"shortversion", {.reader = Server, .type = String, .defaultValue = "1.0",
            .flags = ServerInfo | ReadOnly, .registration = kStartup, .takesEffect = Never,
            .meaning = "Which patch the server runs, as server browsers display it.",
            .watchFor = "Read only."}},
        {"mapname", {.reader = Server, .type = String, .defaultValue = "",
            .flags = ServerInfo | ReadOnly, .registration = kStartup, .takesEffect = Never,
            .meaning = "The map being played; the server fills it in at every map load.",
            .watchFor = "Read only: choose maps with map or sv_mapRotation."}},
        // Known only from how its range changed with 1.2.
        {"loc_language", {.reader = Server, .type = Int, .low = 0, .high = 13,
            .registration = CvarRegistration::NotRecorded,
            .meaning = "The language of the game's texts, as a number.",
            .watchFor = "1.2 and 1.3 also take 14, for Czech."}},
    };
    // clang-format on
}

} // namespace cfg::CvarRows
