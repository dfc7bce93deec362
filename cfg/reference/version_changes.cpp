/*
 * Lists how the facts about some cvars differ in 1.2 and 1.3 from those of the base rows. Each
 * entry pairs a cvar name and a version with a function that edits the CvarFacts it is handed. An
 * entry either assigns a whole new set of facts, which wipes out what was there, or changes single
 * fields and leaves the others as they were. Which of the two it does decides whether a later edit
 * to the base row still shows through.
 */
#include <cfg/reference/cvar_rows.h>

namespace cfg::CvarRows {

QList<VersionChange> versionChanges() {
    using enum CvarReader;
    using enum CvarValueType;
    using enum GameVersion;
    using enum TakesEffect;
    using namespace DvarFlag;
    // Must stay constexpr: the functions below capture nothing and can use this local only because
    // it is a constant.
    constexpr CvarRegistration kStartup = CvarRegistration::AtStartup;
    // clang-format off
    return {
        {"sv_wwwDownload", V1_2, [](CvarFacts& facts) {
            // A full replacement, since the 1.0 row from unread() says that nothing reads this
            // cvar. Changing single fields would leave its External flag and its advice about
            // later versions in place.
            facts = {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
                .flags = Archive, .registration = kStartup, .takesEffect = AtOnce,
                .meaning = "Sends players who lack a map or mod file to a web server for it, "
                           "at the address in sv_wwwBaseURL.",
                .watchFor = "The players' games must allow web downloads too. The file must "
                            "also lie in the server's own folders under the same path, or the "
                            "server falls back to its own download, which needs "
                            "sv_allowDownload."};
        }},
        {"sv_wwwBaseURL", V1_2, [](CvarFacts& facts) {
            // Text has no range, so low and high are left at their defaults. The 255 characters
            // cover the whole address: a base of 40 characters and the added slash leave 214 for
            // the mod folder and the file's path.
            facts = {.reader = Server, .type = String, .defaultValue = "", .flags = Archive,
                .registration = kStartup, .takesEffect = AtOnce,
                .meaning = "The web address that players download missing files from when "
                           "sv_wwwDownload is on.",
                .watchFor = "Leave off the closing slash: the server adds one, then the file's "
                            "path, which starts with the mod folder. The whole address is cut "
                            "at 255 characters, and a value over 993 bytes stops the server."};
        }},
        {"sv_wwwDlDisconnected", V1_2, [](CvarFacts& facts) {
            facts = {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
                .flags = Archive, .registration = kStartup, .takesEffect = AtOnce,
                .meaning = "A flag passed to players sent to the web server, meant to let them "
                           "download while not connected to the game server.",
                .watchFor = "What the players' games do with it was not examined."};
        }},
        {"sv_punkbuster", V1_2, [](CvarFacts& facts) {
            // Init and CommandLineOnly belong together: the first marks the cvar as
            // write-protected, the second tells the reader where it can still be set. The 16 bytes
            // are a backslash, the 13 characters of the name, another backslash and the one-digit
            // value.
            facts = {.reader = Server, .type = Bool, .defaultValue = "0", .low = 0, .high = 1,
                .flags = Archive | ServerInfo | Init, .registration = kStartup,
                .takesEffect = CommandLineOnly,
                .meaning = "Turns PunkBuster, the anti-cheat, on or off.",
                .watchFor = "A config cannot set it: it is write-protected. Give +set "
                            "sv_punkbuster 1 on the server's command line. It is looked at "
                            "when each map loads and takes 16 bytes of the 1,024-byte server "
                            "info."};
        }},
        {"sv_allowDownload", V1_2, [](CvarFacts& facts) {
            // Only the advice changes; the type, default and meaning stay those of the base row.
            facts.watchFor = "The game's own iw_ files are probably never offered. With "
                             "sv_wwwDownload on, players are sent to the web server first, and "
                             "turning this off probably does not stop that.";
        }},
        {"sv_maxclients", V1_2, [](CvarFacts& facts) {
            facts.watchFor = "A number outside 1 to 64 is refused and the old one stays. A "
                             "change waits for the next map, map_restart or fast_restart. The "
                             "1.3 scripts let each team fill only half of the slots; whether "
                             "the 1.2 scripts do is not known.";
        }},
        {"sv_maxclients", V1_3, [](CvarFacts& facts) {
            // Unlike the 1.2 entry, this one also changes the reader, because the 1.3 scripts use
            // the value for their team limit. With 15 slots, each team may fill 8.
            facts.reader = ServerAndScripts;
            facts.watchFor = "A number outside 1 to 64 is refused and the old one stays. A "
                             "change waits for the next map, map_restart or fast_restart. In "
                             "tdm, sd, hq and ctf the scripts let each team fill only half of "
                             "the slots, an odd number rounded up.";
        }},
        {"protocol", V1_2, [](CvarFacts& facts) {
            facts.defaultValue = "117";
            // The lowest and highest value are both the default, which leaves 117 as the one value
            // in range. All three must change together.
            facts.low = facts.high = 117;
        }},
        {"protocol", V1_3, [](CvarFacts& facts) {
            facts.defaultValue = "118";
            facts.low = facts.high = 118;
        }},
        {"shortversion", V1_2, [](CvarFacts& facts) { facts.defaultValue = "1.2"; }},
        {"shortversion", V1_3, [](CvarFacts& facts) { facts.defaultValue = "1.3"; }},
        {"loc_language", V1_2, [](CvarFacts& facts) {
            // Raises just the upper end for the added language; the lower end and the default stay
            // as they were.
            facts.high = 14;
            facts.watchFor = "1.0 takes only 0 to 13; 14, for Czech, came with 1.2.";
        }},
        {"scr_spawnpointnewlogic", V1_2, [](CvarFacts& facts) {
            // Marks the reader as unknown and not as Nothing, which would claim that the scripts
            // ignore the cvar. The meaning stays that of the base row.
            facts.reader = NotKnown;
            facts.watchFor = "No stock scripts of 1.2 were found, so whether they read it is not "
                             "known.";
        }},
        {"scr_spawnpointnewlogic", V1_3, [](CvarFacts& facts) {
            // Replaces everything, so neither the unknown reader nor the advice of the 1.2 entry
            // can remain. ExactText with "0" accepted means that a value such as "00" does not
            // turn the logic off.
            facts = {.reader = Scripts, .defaultValue = "", .flags = External,
                .scriptRead = ScriptReadKind::ExactText, .accepted = "0", .takesEffect = AtOnce,
                .meaning = "0 turns off the newer way of choosing spawn points, which avoids "
                           "reusing a spawn point and spawning into danger.",
                .watchFor = "Only exactly 0 turns it off; anything else, or nothing, keeps it "
                            "on. Team Deathmatch always uses the old way."};
        }},
    };
    // clang-format on
}

} // namespace cfg::CvarRows
