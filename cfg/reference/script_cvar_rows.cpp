/*
 * Builds the rows for the scr_ cvars, the settings that the game scripts read for themselves. A
 * row pairs a cvar name with what is known of it: who reads it, its default, how the scripts turn
 * its text into a value, the bounds they hold it to, when a change counts, and two texts for the
 * reader. Three small helpers fill in the rows that differ in little more than name and wording,
 * and scripts() puts their results in one list with the rows that are written out in full. Nothing
 * is kept between calls: the texts are constants and the list is made from them anew.
 */
#include <cfg/reference/cvar_rows.h>

namespace cfg::CvarRows {
namespace {

using enum CvarReader;
using enum ScriptReadKind;
using enum TakesEffect;

// States in words the bound that timeLimit() sets as a number, so the 1440 here and the one in
// scriptHigh have to change together. 1440 minutes are 24 hours.
constexpr const char* kTimeLimit = "time limits go up to 1440 minutes, and 0 means none";
// Stands in when a caller of scoreLimit() gives no phrase of its own. It names no upper bound
// because the helper sets none.
constexpr const char* kScoreLimit = "score limits are whole numbers";
// The middle sentence, on the clock starting over, does not hold for a mode that sums its time
// across rounds, so the Search and Destroy row passes a text without it. The pieces are joined by
// the compiler with nothing between them, so the space that ends a piece has to stay or two words
// run together.
constexpr const char* kTimeLimitWatch =
    "Fractions count, so 2.5 gives two and a half minutes. Changed while a map runs, the clock "
    "starts over under the new limit. A word reads as 0, no limit.";
// Goes with the WholeNumber reading in scoreLimit() and is true only as long as that stays. Unlike
// the phrase, it cannot be replaced by a caller, so its wording has to fit the round limit as well
// as the scores.
constexpr const char* kScoreLimitWatch = "Read as a whole number: 2.5 counts as 2.";
// Shared by all the weapon and grenade rows. The trap it tells of comes from the reading as a
// number: a word has no number in it and gives 0, so an admin who writes yes to allow a weapon
// gets the opposite.
constexpr const char* kWeaponWatch =
    "Words such as yes or on read as 0 and ban the weapon. Someone already holding it probably "
    "keeps it until his next pick.";

// Every scripts' cvar is a plain string that the engine makes when it is first set.
constexpr unsigned kMadeBySet = DvarFlag::External;
// For the two cvars here that the server reads along with the scripts, scr_friendlyfire and
// scr_killcam. The flags are bits joined with |, so this keeps the External bit of the plain set
// and adds one more; a change to the plain set has to be made here too.
constexpr unsigned kMadeBySetAndShown = DvarFlag::External | DvarFlag::ServerInfoNoUpdate;

// Makes the row of a map time limit, where the modes differ only in name, default and wording. The
// default is given as text, "30" and not 30, since the cvar itself is a string. The note comes
// last because it is the one argument that most callers leave out: four modes take the shared one
// and scr_sd_timelimit brings its own.
Row timeLimit(const char* name, const char* byDefault, const char* meaning,
              const char* watchFor = kTimeLimitWatch) {
    // The outer braces pair the name with its facts, and the facts are set by member name. C++
    // wants those names in the order in which the struct declares them, so a new one has to go in
    // its proper place. A member left out keeps its default, as scriptLow does here: only the
    // upper bound is set. For scr_dm_timelimit this gives the text "30" read as minutes, with 1440
    // as the most, and 2.5 would be two minutes and thirty seconds.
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

// Makes the row of a limit that is counted and not timed: points, flags brought home or rounds
// won. The phrase can be replaced because scr_sd_roundlimit is built here too, and with the shared
// phrase its row would speak of score limits. The other callers leave it out.
Row scoreLimit(const char* name, const char* byDefault, const char* meaning,
               const char* valuePhrase = kScoreLimit) {
    // No scriptLow or scriptHigh is set, so the row claims no bounds for these limits, unlike the
    // time limits with their 1440. The reading and the note have to agree: WholeNumber drops the
    // fraction, so 2.5 becomes 2, while under Minutes the same text would keep its half.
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

// Makes the row of a weapon or grenade that the scripts can ban. Only the name and the meaning
// vary, so whatever is changed in here changes for every scr_allow_ row at once. One that needs
// another default or note has to be written out in full in scripts().
Row weapon(const char* name, const char* meaning) {
    // The default "1" means that a weapon nobody has set is allowed, and a ban has to be asked for
    // with 0. There is no phrase for the value, as there is no range to describe. AtOnce is about
    // the choice of weapons; the note adds what probably happens to one already in hand.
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

// Rows are written out where bounds, reading or timing are their own. With scriptLow 30, the bomb
// timer takes 45.7 as 45, but a word, read as 0, is raised to 30. A half-minute round under a 60
// second grace period lasts 60 seconds. Switch does not settle negative numbers, so the notes
// must: -1 turns scr_killcam on but leaves scr_forcerespawn off. ExactText compares text, so 01
// misses the accepted 1. The last row has no default or reading, because the 1.0 scripts never ask
// for that cvar.
QList<Row> scripts() {
    // clang-format off
    return {
        timeLimit("scr_dm_timelimit", "30", "Length of a Deathmatch map in minutes; 0 lets it run "
                                            "with no time limit."),
        timeLimit("scr_tdm_timelimit", "30", "Length of a Team Deathmatch map in minutes; 0 lets "
                                             "it run with no time limit."),
        timeLimit("scr_ctf_timelimit", "30", "Length of a Capture the Flag map in minutes; 0 lets "
                                             "it run with no time limit."),
        timeLimit("scr_hq_timelimit", "30", "Length of a Headquarters map in minutes; 0 lets it "
                                            "run with no time limit."),
        timeLimit("scr_sd_timelimit", "0",
            "Total playing time in minutes, summed across all rounds, before a Search and "
            "Destroy map is over; 0 means no time limit.",
            "Fractions count, so 2.5 gives two and a half minutes. A word reads as 0, no limit."),
        scoreLimit("scr_dm_scorelimit", "100",
            "Deathmatch ends when one player reaches this score; 0 means no score limit."),
        scoreLimit("scr_tdm_scorelimit", "300",
            "Team Deathmatch ends when a team reaches this score; 0 means no score limit."),
        scoreLimit("scr_ctf_scorelimit", "300",
            "Capture the Flag ends when a team has taken the enemy flag home this many times; 0 "
            "means no limit."),
        scoreLimit("scr_hq_scorelimit", "300",
            "Headquarters ends when a team reaches this score; 0 means no score limit."),
        scoreLimit("scr_sd_scorelimit", "10",
            "Search and Destroy ends when a team has won this many rounds; 0 means no limit."),
        scoreLimit("scr_sd_roundlimit", "0",
            "Search and Destroy ends after this many rounds in all; 0 means no limit.",
            "round limits are whole numbers"),
        {"scr_sd_graceperiod", {.reader = Scripts, .defaultValue = "15", .flags = kMadeBySet,
            .scriptRead = Seconds, .scriptLow = 0, .scriptHigh = 60,
            .valuePhrase = "the grace period goes from 0 to 60 seconds", .takesEffect = NextRound,
            .meaning = "How long, in seconds, a new Search and Destroy round still lets late "
                       "players in and everyone swap weapons.",
            .watchFor = "Read as each round starts."}},
        {"scr_sd_roundlength", {.reader = Scripts, .defaultValue = "4", .flags = kMadeBySet,
            .scriptRead = Minutes, .scriptHigh = 10,
            .valuePhrase = "rounds last up to 10 minutes", .takesEffect = NextRound,
            .meaning = "Length of each Search and Destroy round, in minutes.",
            .watchFor = "A round shorter than the grace period is made as long as the grace "
                        "period. The stock scripts read only this spelling, not "
                        "scr_sd_roundlenght."}},
        {"scr_sd_bombtimer", {.reader = Scripts, .defaultValue = "60", .flags = kMadeBySet,
            .scriptRead = WholeNumber, .scriptLow = 30, .scriptHigh = 120,
            .valuePhrase = "the bomb timer goes from 30 to 120 whole seconds",
            .takesEffect = NextRound,
            .meaning = "How many seconds a planted bomb ticks before it goes off in Search and "
                       "Destroy.",
            .watchFor = "Whole seconds only: 45.7 counts as 45, and text as 30."}},
        {"scr_friendlyfire", {.reader = ServerAndScripts, .defaultValue = "0",
            .flags = kMadeBySetAndShown, .scriptRead = ExactText, .accepted = "0 1 2 3",
            .takesEffect = AtOnce,
            .meaning = "Team damage: 0 none; 1 normal; 2 the attacker takes it instead; 3 attacker "
                       "and victim share it.",
            .watchFor = "Only exactly 0, 1, 2 or 3 count: anything else, such as 01 or 1.0, "
                        "means no team damage. Not used in Deathmatch."}},
        {"scr_killcam", {.reader = ServerAndScripts, .defaultValue = "1",
            .flags = kMadeBySetAndShown, .scriptRead = Switch, .takesEffect = AtOnce,
            .meaning = "Replays a killed player's death from where his killer stood.",
            .watchFor = "Any whole number but 0 turns it on."}},
        {"scr_drawfriend", {.reader = Scripts, .defaultValue = "1", .flags = kMadeBySet,
            .scriptRead = SwitchThenDecimal, .takesEffect = AtOnce,
            .meaning = "Marks team-mates with an icon above them.",
            .watchFor = "Not used in Deathmatch. 0.5 counts as off when the map starts and as on "
                        "a few seconds later."}},
        {"scr_forcerespawn", {.reader = Scripts, .defaultValue = "0", .flags = kMadeBySet,
            .scriptRead = Switch, .takesEffect = AtOnce,
            .meaning = "Respawns the dead automatically, so nobody has to press the use key to "
                       "come back.",
            .watchFor = "Only a number above 0 turns it on. Search and Destroy ignores it."}},
        {"scr_spectatefree", {.reader = Scripts, .defaultValue = "1", .flags = kMadeBySet,
            .scriptRead = Switch, .takesEffect = AtOnce,
            .meaning = "Whether spectators and the dead may roam the map with a free camera.",
            .watchFor = "0 or less forbids it. Not used in Deathmatch."}},
        {"scr_spectateenemy", {.reader = Scripts, .defaultValue = "1", .flags = kMadeBySet,
            .scriptRead = Switch, .takesEffect = AtOnce,
            .meaning = "Whether spectators and the dead may follow players of the opposing "
                       "team.",
            .watchFor = "0 or less keeps them to their own team. Not used in Deathmatch."}},
        {"scr_teambalance", {.reader = Scripts, .defaultValue = "0", .flags = kMadeBySet,
            .scriptRead = WholeNumber,
            .valuePhrase = "the team balance is a whole number of players", .takesEffect = AtOnce,
            .meaning = "Automatic team balancing: the greatest gap in players allowed between "
                       "the two teams; 0 switches it off.",
            .watchFor = "Not used in Deathmatch. Search and Destroy evens the teams between "
                        "rounds, the other modes about once a minute."}},
        {"scr_motd", {.reader = Scripts, .defaultValue = "", .flags = kMadeBySet,
            .scriptRead = Text, .takesEffect = AtOnce,
            .meaning = "A greeting or notice shown in the game's menus to everyone on the server.",
            .watchFor = "g_motd is a different message. Over 998 bytes, it stops the map when the "
                        "scripts read it."}},
        {"scr_allies", {.reader = Scripts, .defaultValue = "", .flags = kMadeBySet,
            .scriptRead = Text, .takesEffect = NextMap,
            .meaning = "Picks the Allied army for every map: american, british or russian; empty "
                       "lets each map pick its own.",
            .watchFor = "The stock scripts do not handle other words. Search and Destroy takes a "
                        "change only when a new map starts, not between rounds."}},
        {"scr_axis", {.reader = Scripts, .defaultValue = "", .flags = kMadeBySet,
            .scriptRead = Text, .takesEffect = NextMap,
            .meaning = "Forces the Axis side's army; german is the only one the stock scripts "
                       "support.",
            .watchFor = "Any other word trips the scripts' own checks."}},
        weapon("scr_allow_greasegun", "Allows the M3 Grease Gun, an American submachine gun; 0 "
                                      "keeps players from choosing it."),
        weapon("scr_allow_m1carbine", "Allows the M1A1 Carbine of the American side; 0 keeps "
                                      "players from choosing it."),
        weapon("scr_allow_m1garand", "Allows the M1 Garand rifle, carried by American and British "
                                     "troops; 0 keeps players from choosing it."),
        weapon("scr_allow_springfield", "Allows the Springfield sniper rifle of the American side; "
                                        "0 keeps players from choosing it."),
        weapon("scr_allow_thompson", "Allows the Thompson submachine gun, carried by American and "
                                     "British troops; 0 keeps players from choosing it."),
        weapon("scr_allow_bar", "Allows the BAR automatic rifle of the American side; 0 keeps "
                                "players from choosing it."),
        weapon("scr_allow_sten", "Allows the Sten submachine gun of the British side; 0 keeps "
                                 "players from choosing it."),
        weapon("scr_allow_enfield", "Allows the Lee-Enfield rifle of the British side; 0 keeps "
                                    "players from choosing it."),
        weapon("scr_allow_enfieldsniper", "Allows the Lee-Enfield with a scope, for the British "
                                          "side; 0 keeps players from choosing it."),
        weapon("scr_allow_bren", "Allows the Bren light machine gun of the British side; 0 keeps "
                                 "players from choosing it."),
        weapon("scr_allow_pps42", "Allows the PPS-42 submachine gun of the Russian side; 0 keeps "
                                  "players from choosing it."),
        weapon("scr_allow_nagant", "Allows the Mosin-Nagant rifle of the Russian side; 0 keeps "
                                   "players from choosing it."),
        weapon("scr_allow_svt40", "Allows the SVT-40 rifle of the Russian side; 0 keeps players "
                                  "from choosing it."),
        weapon("scr_allow_nagantsniper", "Allows the Mosin-Nagant with a scope, for the Russian "
                                         "side; 0 keeps players from choosing it."),
        weapon("scr_allow_ppsh", "Allows the PPSh submachine gun of the Russian side; 0 keeps "
                                 "players from choosing it."),
        weapon("scr_allow_mp40", "Allows the MP40 submachine gun of the German side; 0 keeps "
                                 "players from choosing it."),
        weapon("scr_allow_kar98k", "Allows the Kar98k rifle of the German side; 0 keeps players "
                                   "from choosing it."),
        weapon("scr_allow_g43", "Allows the Gewehr 43 rifle of the German side; 0 keeps players "
                                "from choosing it."),
        weapon("scr_allow_kar98ksniper", "Allows the Kar98k with a scope, for the German side; 0 "
                                         "keeps players from choosing it."),
        weapon("scr_allow_mp44", "Allows the MP44 assault rifle of the German side; 0 keeps "
                                 "players from choosing it."),
        weapon("scr_allow_shotgun", "Allows the shotgun, which every side has; 0 keeps players "
                                    "from choosing it."),
        weapon("scr_allow_fraggrenades", "Allows frag grenades; 0 keeps players from choosing "
                                         "them."),
        weapon("scr_allow_smokegrenades", "Allows smoke grenades; 0 keeps players from choosing "
                                          "them."),
        // The 1.3 scripts read it; the version changes say so.
        {"scr_spawnpointnewlogic", {.reader = Nothing, .flags = kMadeBySet, .takesEffect = Never,
            .meaning = "Read only by the 1.3 scripts, where 0 turns off their newer way of "
                       "choosing spawn points.",
            .watchFor = "The 1.0 scripts have no such setting."}},
    };
    // clang-format on
}

} // namespace cfg::CvarRows
