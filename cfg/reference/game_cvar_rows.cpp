/*
 * Writes down the cvars registered at every map load, each with its 1.0 facts and the words for
 * its card. Every call of game() builds the list anew; CvarTable::load() copies each row's facts
 * into the slots of all three versions, then lets the version changes alter single slots. A value
 * edited here therefore reaches 1.2 and 1.3 as well, unless a change overrides that field. The
 * rows keep bare pointers to their texts, so each text has to be a literal or otherwise last as
 * long as the table, which stays for the rest of the run.
 */
#include <cfg/reference/cvar_rows.h>
#include <limits>

namespace cfg::CvarRows {
namespace {

// Serves as the upper end where the int type itself is the limit: g_inactivity runs from 0 to
// this, g_speed from kIntMin to this. The range fields are doubles, which hold 2147483647 exactly,
// so the largest int compares without rounding.
constexpr double kIntMax = std::numeric_limits<int>::max();
// For int, min() is the most negative value, -2147483648, so g_speed's range takes in every int, 0
// and negative ones included. It is as exact in a double as kIntMax is.
constexpr double kIntMin = std::numeric_limits<int>::min();
// For float, min() is the smallest positive normal number, not the lowest one, so the row for
// g_knockback writes its lower end as -kFloatMax. g_gravity shares this upper end but starts at 1,
// which leaves out 0 and negative values. Widening a float to double loses nothing.
constexpr double kFloatMax = std::numeric_limits<float>::max();

// Shared by voice_global, voice_localEcho and voice_deadChat, so a change of wording shows on the
// cards of all three. CvarFacts keeps just the pointer, which suits a literal but would dangle for
// a text built inside game().
constexpr const char* kNeedsVoice = "Needs sv_voice 1.";

} // namespace

// A field that a row omits keeps its default from CvarFacts: g_speed names no flags and gets 0,
// and text rows such as g_motd leave the range at 0 and 0. An empty defaultValue says the default
// is known to be empty, while leaving it out gives nullptr, which means none or not recorded.
// Designators must follow the order of the members in CvarFacts, or the row does not compile. A
// new name must differ by more than case from those in all four lists, since the lookup hash holds
// one position per folded name.
QList<Row> game() {
    using enum CvarReader;
    using enum CvarValueType;
    using enum TakesEffect;
    using namespace DvarFlag;
    // CvarRegistration cannot join the using enum lines above, since its NotRecorded would clash
    // with the one from CvarReader, so the one value needed is named here. The flags do come in by
    // plain name; as an unscoped enum over unsigned they combine with | into an unsigned and fit
    // the flags field without a cast. Archive | ServerInfo on g_antilag gives 0x1 | 0x4 = 0x5.
    // ServerInfo | ReadOnly on gamename and sv_mapname gives 0x44, and both rows carry Never as
    // takesEffect to match the read-only bit.
    constexpr CvarRegistration kMapLoad = CvarRegistration::AtMapLoad;
    // clang-format off
    return {
        {"g_password", {.reader = Server, .type = String, .defaultValue = "",
            .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Makes the server private: players must type this to get in. Empty, or "
                       "the word none, keeps it open to all.",
            .watchFor = "Case matters. Server browsers show a password as needed even when it is "
                        "none. Never set it with sets: the server info would show it."}},
        {"g_allowVote", {.reader = ServerAndScripts, .type = Bool, .defaultValue = "1", .low = 0,
            .high = 1, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Lets players call votes.",
            .watchFor = "The scripts pass it on to the players' menus within 5 seconds."}},
        {"g_deadChat", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Whether the living see what the dead and spectators type in chat.",
            .watchFor = "Only what the living read changes: the dead and spectators always read "
                        "everyone's chat."}},
        {"g_log", {.reader = Server, .type = String, .defaultValue = "games_mp.log",
            .flags = Archive, .registration = kMapLoad, .takesEffect = NextMap,
            .meaning = "Where the game records kills, joins and chat; leave it empty to keep no "
                       "such log.",
            .watchFor = "The file is opened when a map loads."}},
        {"g_logSync", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = NextMap,
            .meaning = "1 flushes the game log after every line; 0 lets lines collect in memory "
                       "before they are written.",
            .watchFor = "The way of writing is chosen when the next map opens the log."}},
        {"g_banIPs", {.reader = Server, .type = String, .defaultValue = "",
            .flags = Archive, .registration = kMapLoad, .takesEffect = NextMap,
            .meaning = "IP addresses meant to be banned; the server never checks joining players "
                       "against them, so nobody is kept out.",
            .watchFor = "Only entries followed by a space are read, and the server rewrites the "
                        "list without the entries it cannot read. Keep players out with banUser "
                        "or tempBanUser instead."}},
        {"g_antilag", {.reader = ServerAndScripts, .type = Bool, .defaultValue = "1", .low = 0,
            .high = 1,
            .flags = Archive | ServerInfo, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Makes up for each shooter's lag by checking hits against where targets "
                       "stood at the moment of firing."}},
        {"g_inactivity", {.reader = Server, .type = Int, .defaultValue = "0", .low = 0,
            .high = kIntMax, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Kicks a player who has done nothing for this many seconds; 0 never "
                       "kicks.",
            .watchFor = "He is warned 10 seconds before."}},
        {"g_motd", {.reader = Server, .type = String, .defaultValue = "",
            .registration = kMapLoad, .takesEffect = NextMap,
            .meaning = "Text that goes out to players along with each map; they probably see it "
                       "while connecting.",
            .watchFor = "Not the message of the day in the menus: that one is scr_motd."}},
        {"g_oldVoting", {.reader = Server, .type = Bool, .defaultValue = "1", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "1 keeps the original voting rules (a single vote at once, up to three per "
                       "player, none by spectators); 0 switches to a second set of rules.",
            .watchFor = "How the other way of voting works was not examined."}},
        {"g_voteAbstainWeight", {.reader = Server, .type = Float, .defaultValue = "0.5", .low = 0,
            .high = 1, .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "When a classic vote ends without enough answers, every silent player "
                       "adds this fraction of a no.",
            .watchFor = "Used only with g_oldVoting 1."}},
        {"g_smoothClients", {.reader = Server, .type = Bool, .defaultValue = "1", .low = 0,
            .high = 1, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Guesses a little ahead where other players are going, so movement looks "
                       "less jerky."}},
        {"g_maxDroppedWeapons", {.reader = Server, .type = Int, .defaultValue = "16", .low = 1,
            .high = 32, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Caps how many dropped weapons can stay on the map at once.",
            .watchFor = "Set before the first map, a number over 32 becomes 32; set later, it is "
                        "refused."}},
        {"g_speed", {.reader = Server, .type = Int, .defaultValue = "190", .low = kIntMin,
            .high = kIntMax, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "How fast players run."}},
        {"g_gravity", {.reader = Server, .type = Float, .defaultValue = "800", .low = 1,
            .high = kFloatMax, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "The gravity players feel.",
            .watchFor = "Every map load puts the map's own gravity back, so a config's value does "
                        "not last."}},
        {"g_knockback", {.reader = Server, .type = Float, .defaultValue = "1000", .low = -kFloatMax,
            .high = kFloatMax, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Strength of the shove a player gets from being hit."}},
        {"voice_global", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
            .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Whether voice chat also carries to the opposing team instead of team-mates "
                       "alone.",
            .watchFor = kNeedsVoice}},
        {"voice_localEcho", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0,
            .high = 1, .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Plays a speaker's voice back to himself.",
            .watchFor = kNeedsVoice}},
        {"voice_deadChat", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0,
            .high = 1, .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Whether voice crosses between players in different states, which probably "
                       "means between the dead and the living.",
            .watchFor = kNeedsVoice}},
        {"g_voiceChatTalkingDuration", {.reader = Server, .type = Int, .defaultValue = "500",
            .low = 0,
            .high = 10000, .flags = Archive, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "How long, in milliseconds, a player still counts as talking to the "
                       "scripts after his voice stops.",
            .watchFor = "No stock script asks, so a stock server shows no change."}},
        {"g_weaponAmmoPools", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0,
            .high = 1, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Alters how picking up a dropped weapon hands over its ammunition.",
            .watchFor = "The exact effect is not settled."}},
        {"g_no_script_spam", {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0,
            .high = 1, .registration = kMapLoad, .takesEffect = AtOnce,
            .meaning = "Hides what the scripts print from the server console."}},
        {"gamename", {.reader = Server, .type = String, .defaultValue = "Call of Duty 2",
            .flags = ServerInfo | ReadOnly, .registration = kMapLoad, .takesEffect = Never,
            .meaning = "The name of the game, for server browsers to display.",
            .watchFor = "Read only."}},
        {"sv_mapname", {.reader = Server, .type = String, .defaultValue = "",
            .flags = ServerInfo | ReadOnly, .registration = kMapLoad, .takesEffect = Never,
            .meaning = "Part of the server info, yet the stock game leaves it blank.",
            .watchFor = "Read only. Being empty, it is left out of the server info."}},
    };
    // clang-format on
}

} // namespace cfg::CvarRows
