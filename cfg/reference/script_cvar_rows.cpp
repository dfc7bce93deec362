#include <cfg/reference/cvar_rows.h>

namespace cfg::CvarRows {
namespace {

using enum CvarReader;
using enum ScriptReadKind;
using enum TakesEffect;

constexpr const char* kTimeLimit = "time limits go up to 1440 minutes, and 0 means none";
constexpr const char* kScoreLimit = "score limits are whole numbers";
constexpr const char* kTimeLimitWatch =
    "Fractions work: 2.5 is two and a half minutes. A change while a map runs starts its clock "
    "again with the new limit. Text counts as 0, no limit.";
constexpr const char* kScoreLimitWatch = "Read as a whole number: 2.5 counts as 2.";
constexpr const char* kWeaponWatch =
    "Words such as yes or on count as 0 and take the weapon away. A player who already carries "
    "it probably keeps it until he chooses again.";

// Every scripts' cvar is a plain string that the engine makes when it is first set.
constexpr unsigned kMadeBySet = DvarFlag::External;
constexpr unsigned kMadeBySetAndShown = DvarFlag::External | DvarFlag::ServerInfoNoUpdate;

Row timeLimit(const char* name, const char* byDefault, const char* meaning,
              const char* watchFor = kTimeLimitWatch) {
    return {name,
            {.reader = Scripts,
             .defaultValue = byDefault,
             .flags = kMadeBySet,
             .scriptRead = Minutes,
             .scriptHigh = 1440,
             .valuePhrase = kTimeLimit,
             .takesEffect = AtOnce,
             .meaning = meaning,
             .watchFor = watchFor}};
}

Row scoreLimit(const char* name, const char* byDefault, const char* meaning,
               const char* valuePhrase = kScoreLimit) {
    return {name,
            {.reader = Scripts,
             .defaultValue = byDefault,
             .flags = kMadeBySet,
             .scriptRead = WholeNumber,
             .valuePhrase = valuePhrase,
             .takesEffect = AtOnce,
             .meaning = meaning,
             .watchFor = kScoreLimitWatch}};
}

Row weapon(const char* name, const char* meaning) {
    return {name,
            {.reader = Scripts,
             .defaultValue = "1",
             .flags = kMadeBySet,
             .scriptRead = Switch,
             .takesEffect = AtOnce,
             .meaning = meaning,
             .watchFor = kWeaponWatch}};
}

} // namespace

QList<Row> scripts() {
    // clang-format off
    return {
        timeLimit("scr_dm_timelimit", "30", "Minutes a Deathmatch map lasts; 0 for no time limit."),
        timeLimit("scr_tdm_timelimit", "30", "Minutes a Team Deathmatch map lasts; 0 for no time limit."),
        timeLimit("scr_ctf_timelimit", "30", "Minutes a Capture the Flag map lasts; 0 for no time limit."),
        timeLimit("scr_hq_timelimit", "30", "Minutes a Headquarters map lasts; 0 for no time limit."),
        timeLimit("scr_sd_timelimit", "0",
            "Minutes of play, added up over the rounds, after which a Search and Destroy map "
            "ends; 0 for no time limit.",
            "Fractions work: 2.5 is two and a half minutes. Text counts as 0, no limit."),
        scoreLimit("scr_dm_scorelimit", "100",
            "Points a player needs to win a Deathmatch map; 0 for no limit."),
        scoreLimit("scr_tdm_scorelimit", "300",
            "The team score that wins a Team Deathmatch map; 0 for no limit."),
        scoreLimit("scr_ctf_scorelimit", "300",
            "Flag captures that win a Capture the Flag map; 0 for no limit."),
        scoreLimit("scr_hq_scorelimit", "300",
            "The team score that wins a Headquarters map; 0 for no limit."),
        scoreLimit("scr_sd_scorelimit", "10",
            "Rounds a team must win to take a Search and Destroy map; 0 for no limit."),
        scoreLimit("scr_sd_roundlimit", "0",
            "Rounds played after which a Search and Destroy map ends; 0 for no limit.",
            "round limits are whole numbers"),
        {"scr_sd_graceperiod", {.reader = Scripts, .defaultValue = "15", .flags = kMadeBySet,
            .scriptRead = Seconds, .scriptLow = 0, .scriptHigh = 60,
            .valuePhrase = "the grace period goes from 0 to 60 seconds", .takesEffect = NextRound,
            .meaning = "Seconds at the start of a Search and Destroy round during which players "
                       "may still spawn and change weapons.",
            .watchFor = "Read as each round starts."}},
        {"scr_sd_roundlength", {.reader = Scripts, .defaultValue = "4", .flags = kMadeBySet,
            .scriptRead = Minutes, .scriptHigh = 10,
            .valuePhrase = "rounds last up to 10 minutes", .takesEffect = NextRound,
            .meaning = "Minutes a Search and Destroy round lasts.",
            .watchFor = "A round shorter than the grace period is made as long as the grace "
                        "period. The stock scripts read only this spelling, not "
                        "scr_sd_roundlenght."}},
        {"scr_sd_bombtimer", {.reader = Scripts, .defaultValue = "60", .flags = kMadeBySet,
            .scriptRead = WholeNumber, .scriptLow = 30, .scriptHigh = 120,
            .valuePhrase = "the bomb timer goes from 30 to 120 whole seconds",
            .takesEffect = NextRound,
            .meaning = "Seconds from the planting of the bomb to its explosion in Search and "
                       "Destroy.",
            .watchFor = "Whole seconds only: 45.7 counts as 45, and text as 30."}},
        {"scr_friendlyfire", {.reader = ServerAndScripts, .defaultValue = "0",
            .flags = kMadeBySetAndShown, .scriptRead = ExactText, .accepted = "0 1 2 3",
            .takesEffect = AtOnce,
            .meaning = "Damage to team-mates: 0 off, 1 on, 2 turned back on the attacker, 3 shared "
                       "between both.",
            .watchFor = "Only exactly 0, 1, 2 or 3 count: anything else, such as 01 or 1.0, "
                        "means no team damage. Not used in Deathmatch."}},
        {"scr_killcam", {.reader = ServerAndScripts, .defaultValue = "1",
            .flags = kMadeBySetAndShown, .scriptRead = Switch, .takesEffect = AtOnce,
            .meaning = "Shows a dead player his death again through the killer's eyes.",
            .watchFor = "Any whole number but 0 turns it on."}},
        {"scr_drawfriend", {.reader = Scripts, .defaultValue = "1", .flags = kMadeBySet,
            .scriptRead = SwitchThenDecimal, .takesEffect = AtOnce,
            .meaning = "Shows an icon over team-mates' heads.",
            .watchFor = "Not used in Deathmatch. 0.5 counts as off when the map starts and as on "
                        "a few seconds later."}},
        {"scr_forcerespawn", {.reader = Scripts, .defaultValue = "0", .flags = kMadeBySet,
            .scriptRead = Switch, .takesEffect = AtOnce,
            .meaning = "Brings dead players back by themselves, without waiting for them to press "
                       "the use key.",
            .watchFor = "Only a number above 0 turns it on. Search and Destroy ignores it."}},
        {"scr_spectatefree", {.reader = Scripts, .defaultValue = "1", .flags = kMadeBySet,
            .scriptRead = Switch, .takesEffect = AtOnce,
            .meaning = "Lets spectators and dead players fly around freely.",
            .watchFor = "0 or less forbids it. Not used in Deathmatch."}},
        {"scr_spectateenemy", {.reader = Scripts, .defaultValue = "1", .flags = kMadeBySet,
            .scriptRead = Switch, .takesEffect = AtOnce,
            .meaning = "Lets spectators and dead players watch the other team.",
            .watchFor = "0 or less keeps them to their own team. Not used in Deathmatch."}},
        {"scr_teambalance", {.reader = Scripts, .defaultValue = "0", .flags = kMadeBySet,
            .scriptRead = WholeNumber,
            .valuePhrase = "the team balance is a whole number of players", .takesEffect = AtOnce,
            .meaning = "Evens out the teams by itself: the number is how many players the teams "
                       "may differ by; 0 for off.",
            .watchFor = "Not used in Deathmatch. Search and Destroy evens the teams between "
                        "rounds, the other modes about once a minute."}},
        {"scr_motd", {.reader = Scripts, .defaultValue = "", .flags = kMadeBySet,
            .scriptRead = Text, .takesEffect = AtOnce,
            .meaning = "The message of the day that players see in the game's menus.",
            .watchFor = "Not the same as g_motd. Over 998 bytes, it stops the map when the "
                        "scripts read it."}},
        {"scr_allies", {.reader = Scripts, .defaultValue = "", .flags = kMadeBySet,
            .scriptRead = Text, .takesEffect = NextMap,
            .meaning = "Picks the Allied army for every map: american, british or russian; empty "
                       "lets each map pick its own.",
            .watchFor = "The stock scripts do not handle other words. Search and Destroy takes a "
                        "change only when a new map starts, not between rounds."}},
        {"scr_axis", {.reader = Scripts, .defaultValue = "", .flags = kMadeBySet,
            .scriptRead = Text, .takesEffect = NextMap,
            .meaning = "Picks the Axis army; the stock scripts know only german.",
            .watchFor = "Any other word trips the scripts' own checks."}},
        weapon("scr_allow_greasegun", "Lets players choose the M3 Grease Gun, an American submachine gun; 0 takes it away."),
        weapon("scr_allow_m1carbine", "Lets players choose the American M1A1 Carbine; 0 takes it away."),
        weapon("scr_allow_m1garand", "Lets players choose the M1 Garand rifle (American and British); 0 takes it away."),
        weapon("scr_allow_springfield", "Lets players choose the American Springfield sniper rifle; 0 takes it away."),
        weapon("scr_allow_thompson", "Lets players choose the Thompson submachine gun (American and British); 0 takes it away."),
        weapon("scr_allow_bar", "Lets players choose the American BAR automatic rifle; 0 takes it away."),
        weapon("scr_allow_sten", "Lets players choose the British Sten submachine gun; 0 takes it away."),
        weapon("scr_allow_enfield", "Lets players choose the British Lee-Enfield rifle; 0 takes it away."),
        weapon("scr_allow_enfieldsniper", "Lets players choose the British Lee-Enfield with a scope; 0 takes it away."),
        weapon("scr_allow_bren", "Lets players choose the British Bren light machine gun; 0 takes it away."),
        weapon("scr_allow_pps42", "Lets players choose the Russian PPS-42 submachine gun; 0 takes it away."),
        weapon("scr_allow_nagant", "Lets players choose the Russian Mosin-Nagant rifle; 0 takes it away."),
        weapon("scr_allow_svt40", "Lets players choose the Russian SVT-40 rifle; 0 takes it away."),
        weapon("scr_allow_nagantsniper", "Lets players choose the Russian Mosin-Nagant with a scope; 0 takes it away."),
        weapon("scr_allow_ppsh", "Lets players choose the Russian PPSh submachine gun; 0 takes it away."),
        weapon("scr_allow_mp40", "Lets players choose the German MP40 submachine gun; 0 takes it away."),
        weapon("scr_allow_kar98k", "Lets players choose the German Kar98k rifle; 0 takes it away."),
        weapon("scr_allow_g43", "Lets players choose the German Gewehr 43 rifle; 0 takes it away."),
        weapon("scr_allow_kar98ksniper", "Lets players choose the German Kar98k with a scope; 0 takes it away."),
        weapon("scr_allow_mp44", "Lets players choose the German MP44 assault rifle; 0 takes it away."),
        weapon("scr_allow_shotgun", "Lets players of every army choose the shotgun; 0 takes it away."),
        weapon("scr_allow_fraggrenades", "Lets players choose frag grenades; 0 takes them away."),
        weapon("scr_allow_smokegrenades", "Lets players choose smoke grenades; 0 takes them away."),
        // The 1.3 scripts read it; the version changes say so.
        {"scr_spawnpointnewlogic", {.reader = Nothing, .flags = kMadeBySet, .takesEffect = Never,
            .meaning = "Read only by the 1.3 scripts, where 0 turns off their newer way of "
                       "choosing spawn points.",
            .watchFor = "The 1.0 scripts have no such setting."}},
    };
    // clang-format on
}

} // namespace cfg::CvarRows
