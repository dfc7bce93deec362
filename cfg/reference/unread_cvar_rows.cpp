/*
 * Builds the reference rows for cvars that the stock 1.0 server does not read as settings: server
 * info keys, misspelled names, settings of later versions and names that belong to mods. The
 * unread() without arguments returns the list, and its entries go through small helpers that fill
 * in the shared facts, so an entry gives just its name, its meaning and, where the usual advice
 * would be wrong, advice of its own. Both serverInfoKey() and misspelling() build on the unread()
 * that takes arguments, so a change there reaches every row of the list.
 */
#include <cfg/reference/cvar_rows.h>

namespace cfg::CvarRows {
namespace {

// The advice a row gets when it passes just a name and a meaning, so it must hold for each of
// those rows. A row for which it would be untrue has to pass its own text.
constexpr const char* kDoesNothing =
    "On a stock server the line does nothing; keep it only for a mod that reads it.";
// For the keys that start with an underscore, to which kDoesNothing would not apply: no setting is
// read from them, yet they take up room. In the server info a key costs a backslash, its name,
// another backslash and its value, so _Location with a 40-character value takes 1 + 9 + 1 + 40 =
// 51 bytes.
constexpr const char* kServerInfoKey =
    "It reaches the server info only when set with sets. Keys starting with _ come first "
    "there, so long values can push the game's own keys, such as the gametype or the map name, "
    "out of its 1,024 bytes.";
// Shared by the three sv_www rows. These cvars do work in later versions, so the advice points to
// the version the config was written for and not to a mod.
constexpr const char* kLaterVersions =
    "A 1.0 server does nothing with the line; a config that has it was probably written for 1.2 "
    "or 1.3.";

// Shares its name with the public unread() below. The two never clash, because this one needs at
// least two arguments and the public one takes none.
Row unread(const char* name, const char* meaning, const char* watchFor = kDoesNothing) {
    // The reader and the time of effect must agree: what nothing reads can never take effect. The
    // External flag alone does not mark a row as unread, since versionChanges() also gives it to
    // scr_spawnpointnewlogic, which the 1.3 scripts read. Facts not named here, such as the type,
    // the default value and the range, keep the defaults of their struct.
    return {name,
            {.reader = CvarReader::Nothing,
             .flags = DvarFlag::External,
             .takesEffect = TakesEffect::Never,
             .meaning = meaning,
             .watchFor = watchFor}};
}

// Takes no advice of its own, so that all these keys carry the same warning about sets and the
// size limit.
Row serverInfoKey(const char* name, const char* meaning) {
    return unread(name, meaning, kServerInfoKey);
}

// Here the advice has no default: each row has to name the right spelling and say what happens
// while only the wrong one is set. For scr_sd_roundlenght, that is rounds staying at 4 minutes.
Row misspelling(const char* name, const char* meant, const char* meaning, const char* watchFor) {
    Row row = unread(name, meaning, watchFor);
    // Set after the row is built because unread() knows nothing of misspellings; in the other rows
    // this fact keeps its default. It holds the bare name of the right cvar, apart from the prose
    // that also mentions it.
    row.facts.misspellingOf = meant;
    return row;
}

} // namespace

// Gives the facts as they stand for 1.0. Four of the rows, the three sv_www ones and
// sv_punkbuster, also have an entry in versionChanges() that replaces all their facts for 1.2, so
// a name changed here must be changed there too.
QList<Row> unread() {
    // The local texts point to string literals, which last as long as the program, so the returned
    // rows may refer to them after this function has ended.
    constexpr const char* kAdmin =
        "Adds the admin's name to the server's info shown in server browsers.";
    // Serves both _Email and _Email1, as _IRC and _Website also share their text with their first
    // numbered key. The keys ending in 2 have texts that say "second".
    constexpr const char* kEmail =
        "Adds a contact e-mail address to the server's info shown in server browsers.";
    constexpr const char* kIrc =
        "Adds an IRC server or channel to the server's info shown in server browsers.";
    constexpr const char* kWebsite =
        "Adds a website address to the server's info shown in server browsers.";
    // For sv_master2 to sv_master7. The text speaks of one more list, so it does not suit
    // sv_master1, which has its own.
    constexpr const char* kMaster =
        "Meant to add one more master list to report to; the stock game has no such setting.";
    constexpr const char* kHqt = "Belongs to an hqt gametype; the stock game has no such mode.";
    constexpr const char* kSw = "Belongs to an sw gametype; the stock game has no such mode.";
    // clang-format off
    return {
        serverInfoKey("_Admin", kAdmin),
        serverInfoKey("_Admin1", "Adds the first admin's name to the server's info shown in server "
                                 "browsers."),
        serverInfoKey("_Admin2", "Adds the second admin's name to the server's info shown in "
                                 "server browsers."),
        serverInfoKey("_Email", kEmail),
        serverInfoKey("_Email1", kEmail),
        serverInfoKey("_Email2", "Adds a second contact e-mail address to the server's info shown "
                                 "in server browsers."),
        serverInfoKey("_IRC", kIrc),
        serverInfoKey("_IRC1", kIrc),
        serverInfoKey("_IRC2", "Adds a second IRC server or channel to the server's info shown in "
                               "server browsers."),
        serverInfoKey("_Website", kWebsite),
        serverInfoKey("_Website1", kWebsite),
        serverInfoKey("_Website2", "Adds a second website address to the server's info shown in "
                                   "server browsers."),
        serverInfoKey("_Teamspeak", "Adds a TeamSpeak server address to the server's info shown in "
                                    "server browsers."),
        serverInfoKey("_Location", "Adds where the server stands to the server's info shown in "
                                   "server browsers."),
        misspelling("scr_sd_roundlenght", "scr_sd_roundlength",
            "A misspelling of scr_sd_roundlength: the stock scripts do not read "
            "scr_sd_roundlenght, so it does not change the round length.",
            "Write scr_sd_roundlength instead. With only this spelling set, Search and Destroy "
            "rounds keep the default 4 minutes."),
        misspelling("rconpassword", "rcon_password",
            "A misspelling of rcon_password: nothing reads rconpassword, so rcon_password stays "
            "empty.",
            "Write rcon_password instead; while it is empty, rcon is off."),
        unread("sv_master1",
            "Meant to point the server at a master list of its choice; the stock game always "
            "reports to Activision's and has no such setting."),
        unread("sv_master2", kMaster),
        unread("sv_master3", kMaster),
        unread("sv_master4", kMaster),
        unread("sv_master5", kMaster),
        unread("sv_master6", kMaster),
        unread("sv_master7", kMaster),
        unread("sv_wwwDownload",
            "In 1.2 and later it sends players to a web server for missing files; 1.0 has no "
            "such feature.", kLaterVersions),
        unread("sv_wwwBaseURL",
            "In 1.2 and later, the web address that players download missing files from; 1.0 "
            "has no such feature.", kLaterVersions),
        unread("sv_wwwDlDisconnected",
            "In 1.2 and later, a flag passed to players sent to a web server for files; 1.0 has "
            "no such feature.", kLaterVersions),
        unread("sv_punkbuster",
            "Turns PunkBuster on or off in 1.2 and later; 1.0 comes without PunkBuster.",
            "A 1.0 server ignores pb_sv_ lines too."),
        unread("sv_dl_maxRate", "Meant to cap how fast files download; the stock game has no such "
                                "setting."),
        unread("sv_gamespy", "Meant to put the server on GameSpy's lists; the stock game has no "
                             "such setting."),
        unread("sv_cracked",
            "Used by a third-party add-on to admit players whose CD key is not valid; the stock "
            "game has no such setting."),
        unread("g_needpass",
            "Meant to flag a passworded server to browsers; the game already flags it whenever "
            "g_password is set."),
        unread("g_teamkillwarn", "Meant to warn players who kill team-mates; the stock game has no "
                                 "such setting."),
        unread("g_teamkillkick", "Meant to kick players who kill team-mates; the stock game has no "
                                 "such setting."),
        unread("sv_invulnerabletime",
            "Meant to protect players for a while after they spawn; the stock game has no such "
            "setting."),
        unread("g_teamswitchdelay",
            "Meant to make players wait between team changes; the stock game has no such "
            "setting."),
        unread("g_forceteamspectate",
            "Meant to keep spectators to their own team; in the stock game that is "
            "scr_spectateenemy 0."),
        unread("scr_allow_vote", "Looks like a vote switch, but the stock game's is g_allowVote."),
        unread("winvoice_mic_mute", "Belongs to a player's own game (his microphone); a dedicated "
                                    "server ignores it."),
        unread("net_noipx", "Belongs to the long-gone IPX network; the server has no use for it."),
        unread("scr_hqt_scorelimit", kHqt),
        unread("scr_hqt_timelimit", kHqt),
        unread("scr_sw_scorelimit", kSw),
        unread("scr_sw_timelimit", kSw),
        unread("scr_sw_roundlimit", kSw),
        unread("scr_sw_roundlength", kSw),
        unread("scr_sw_graceperiod", kSw),
        unread("scr_graceperiod",
            "Looks like a grace period for all modes, but the stock scripts only know "
            "scr_sd_graceperiod."),
        unread("cl_autocmd", "Not a setting of the stock game."),
        unread("g_inactivityspectator",
            "The stock game knows no such setting; its idle kick, g_inactivity, covers players "
            "only."),
    };
    // clang-format on
}

} // namespace cfg::CvarRows
