#include <cfg/reference/cvar_rows.h>
#include <limits>

namespace cfg::CvarRows {
namespace {

constexpr double kIntMax = std::numeric_limits<int>::max();
constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kFloatMax = std::numeric_limits<float>::max();

constexpr const char* kNeedsVoice = "Needs sv_voice 1.";

} // namespace

QList<Row> game() {
    using enum CvarReader;
    using enum CvarValueType;
    using enum TakesEffect;
    using namespace DvarFlag;
    constexpr CvarRegistration kMapLoad = CvarRegistration::AtMapLoad;
    // clang-format off
    return {
        {"g_password", {.reader = Server, .type = String, .defaultValue = "",
            .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "The password every player must give to join; empty or none leaves the "
                       "server open.",
            .watchFor = "Case matters. Server browsers show a password as needed even when it is "
                        "none. Never set it with sets: the server info would show it."}},
        {"g_allowVote", {.reader = ServerAndScripts, .type = Bool, .defaultValue = "1", .low = 0, .high = 1,
            .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Lets players call votes.",
            .watchFor = "The scripts pass it on to the players' menus within 5 seconds."}},
        {"g_deadChat", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Lets living players read the text chat of dead players and spectators.",
            .watchFor = "Only what the living read changes: the dead and spectators always read "
                        "everyone's chat."}},
        {"g_log", {.reader = Server, .type = String, .defaultValue = "games_mp.log",
            .flags = Archive, .registration = kMapLoad, .takesEffect = NextMap,
            .meaning = "The file the game log (kills, joins, chat) goes to; empty for no game "
                       "log.",
            .watchFor = "The file is opened when a map loads."}},
        {"g_logSync", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = NextMap,
            .meaning = "1 writes each game-log line to disk at once; 0 lets lines gather first.",
            .watchFor = "The way of writing is chosen when the next map opens the log."}},
        {"g_banIPs", {.reader = Server, .type = String, .defaultValue = "",
            .flags = Archive, .registration = kMapLoad, .takesEffect = NextMap,
            .meaning = "A list of IP address filters that no connection check uses: it bans "
                       "nobody.",
            .watchFor = "Only entries followed by a space are read, and the server rewrites the "
                        "list without the entries it cannot read. Keep players out with banUser "
                        "or tempBanUser instead."}},
        {"g_antilag", {.reader = ServerAndScripts, .type = Bool, .defaultValue = "1", .low = 0, .high = 1,
            .flags = Archive | ServerInfo, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Judges each hit by where the target was when the shooter fired, to make "
                       "up for lag."}},
        {"g_inactivity", {.reader = Server, .type = Int, .defaultValue = "0", .low = 0, .high = kIntMax,
            .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Seconds a player may stay idle before he is kicked; 0 for never.",
            .watchFor = "He is warned 10 seconds before."}},
        {"g_motd", {.reader = Server, .type = String, .defaultValue = "",
            .registration = kMapLoad, .takesEffect = NextMap,
            .meaning = "A message sent to the players' games with each map, probably shown while "
                       "they connect.",
            .watchFor = "Not the message of the day in the menus: that one is scr_motd."}},
        {"g_oldVoting", {.reader = Server, .type = Bool, .defaultValue = "1", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "1 keeps the classic votes: one at a time, three calls a player, none from "
                       "spectators; 0 switches to another way of voting.",
            .watchFor = "How the other way of voting works was not examined."}},
        {"g_voteAbstainWeight", {.reader = Server, .type = Float, .defaultValue = "0.5", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "When a classic vote runs out of time, each player who did not vote counts "
                       "as this share of a no.",
            .watchFor = "Used only with g_oldVoting 1."}},
        {"g_smoothClients", {.reader = Server, .type = Bool, .defaultValue = "1", .low = 0, .high = 1,
            .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Moves other players a little ahead of where they were last seen, so they "
                       "look smoother."}},
        {"g_maxDroppedWeapons", {.reader = Server, .type = Int, .defaultValue = "16", .low = 1, .high = 32,
            .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "The most weapons that may lie on the ground at one time.",
            .watchFor = "Set before the first map, a number over 32 becomes 32; set later, it is "
                        "refused."}},
        {"g_speed", {.reader = Server, .type = Int, .defaultValue = "190", .low = kIntMin, .high = kIntMax,
            .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "How fast players run."}},
        {"g_gravity", {.reader = Server, .type = Float, .defaultValue = "800", .low = 1, .high = kFloatMax,
            .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "The gravity players feel.",
            .watchFor = "Every map load puts the map's own gravity back, so a config's value does "
                        "not last."}},
        {"g_knockback", {.reader = Server, .type = Float, .defaultValue = "1000", .low = -kFloatMax,
            .high = kFloatMax, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "How hard damage pushes players."}},
        {"voice_global", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Lets voice chat reach the other team too, not only team-mates.",
            .watchFor = kNeedsVoice}},
        {"voice_localEcho", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Lets a speaker hear his own voice.",
            .watchFor = kNeedsVoice}},
        {"voice_deadChat", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Lets voice pass between players in different states, probably the dead "
                       "and the living.",
            .watchFor = kNeedsVoice}},
        {"g_voiceChatTalkingDuration", {.reader = Server, .type = Int, .defaultValue = "500", .low = 0,
            .high = 10000, .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Milliseconds after a player's last voice packet during which scripts "
                       "still see him as talking.",
            .watchFor = "No stock script asks, so a stock server shows no change."}},
        {"g_weaponAmmoPools", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Changes how ammunition is taken from weapons lying on the ground.",
            .watchFor = "The exact effect is not settled."}},
        {"g_no_script_spam", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Keeps the scripts' print output out of the server console."}},
        {"gamename", {.reader = Server, .type = String, .defaultValue = "Call of Duty 2",
            .flags = ServerInfo | ReadOnly, .registration = kMapLoad, .takesEffect = Never,
            .meaning = "The game's name, shown to server browsers.",
            .watchFor = "Read only."}},
        {"sv_mapname", {.reader = Server, .type = String, .defaultValue = "",
            .flags = ServerInfo | ReadOnly, .registration = kMapLoad, .takesEffect = Never,
            .meaning = "A key of the server info that the stock game never fills in.",
            .watchFor = "Read only. Being empty, it is left out of the server info."}},
    };
    // clang-format on
}

} // namespace cfg::CvarRows
