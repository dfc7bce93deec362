/*
 * Describes one settings page as data: its titles, a row for each cvar, a warning note and the
 * height of the settings. The order of the table is the order of the rows written, and `place`
 * repeats it on screen, left column first. The table serves in both directions: writing turns a
 * control's value into a row, and taking a config looks a row up by `cvar` and stores its value
 * under `name`. A text field passes on what is typed, while a choice group can write just the
 * values its buttons carry.
 */
#include <pages/server_options/server_options_table.h>

namespace pages {

using cfg::ChoiceGroup;
using cfg::TextSetting;
using cfg::YesNo;
using cfg::yesNoGroup;

// The static is built on the first call and shared by later ones, so pointers to the page and its
// settings stay good while the program runs; the line holding keeps such pointers. Names tie the
// parts together as plain strings that no compiler checks: `initial` must repeat a button's name,
// and `warnsOf` repeats the three masked fields, so a new password field needs both `masked` and
// an entry there. `endsInSpace` makes Banned IPs write "a b" as "a b ", and taking a config drops
// that space again. A do-not-add button is how a group writes no row.
const PageDefinition& serverOptionsPage() {
    // Where a cvar is spelt differently in a hint, the hint shows what players know from the
    // game's documentation and the row what the server reads.
    // clang-format off
    static const PageDefinition page{
        .info = {
            .sheetName = "TabSheet2",
            .tabCaption = "Server Options",
            .stripTitle = "• Server Options",
            .stripHint = "Server Options: Server Pure, Passwords, Logfiles, Clients configuration...",
            .emblemHint = "Server Options",
        },
        .table = {
            yesNoGroup("Pure Server:", "sv_pure", {0, 0},
                "Client package files must be pure to connect. (sv_pure) Default = yes. 1",
                {"rbPureY", "rbPureN", "RzRadioButton1"}, YesNo::Yes),
            TextSetting{.name = "edRcon", .caption = "Rcon Password:", .cvar = "rcon_Password", .place = {0, 1},
                .hint = "Remote console password (Admin Password). (rcon_password)", .masked = true},
            TextSetting{.name = "edPw", .caption = "Server Password:", .cvar = "g_password", .place = {0, 2},
                .hint = "To make the server private, set a password here. (password)", .masked = true},
            TextSetting{.name = "edPvtpw", .caption = "PVT Clients password:", .cvar = "sv_privatePassword", .place = {0, 3},
                .hint = "Reserve slots for people who use this password to connect. (sv_privatePassword)", .masked = true},
            TextSetting{.name = "edReserved", .caption = "Reserved Slots:", .cvar = "sv_privateClients", .place = {0, 4},
                .hint = "Number of slots reserved for players connecting with the private password. (sv_privateClients)"},
            TextSetting{.name = "edPlayers", .caption = "Max Players:", .cvar = "sv_maxclients", .place = {0, 5},
                .hint = "Maximum number of players able to connect. (sv_maxClients)"},
            yesNoGroup("Allow client dl:", "sv_allowDownload", {0, 6},
                "Allow players to download custom packages they do not have from the server. (sv_allowDownload) Default = yes. 1",
                {"rbClientdlY", "rbClientdlN", "RzRadioButton2"}, YesNo::Yes),
            yesNoGroup("Allow Cheats:", "sv_cheats", {0, 7},
                "Allow players to use in-built cheats such as godmode. (sv_cheats) Default = no. 0",
                {"rbCheatsY", "rbCheatsN", "RzRadioButton3"}, YesNo::No),
            yesNoGroup("Flood Protection:", "sv_floodProtect", {0, 8},
                "Stop players from flooding chat messages. (sv_floodProtect) Default = yes. 1",
                {"rbFloodY", "rbFloodN", "RzRadioButton4"}, YesNo::Yes),

            TextSetting{.name = "edLog", .caption = "Log File:", .cvar = "g_log", .place = {1, 0},
                .hint = "Name of the log file. (g_log) Default = games_mp.log"},
            // The server writes its log line by line when g_logSync is 1, buffered when it is 0.
            ChoiceGroup{.name = "rbLog", .caption = "Logsync:", .cvar = "g_logSync", .place = {1, 1},
                .hint = "How to write the log file. (g_logSync) Default = Buffered Writes. 0",
                .buttons = {
                    {.name = "rbLogB", .caption = "Buffered Writes", .value = "0", .cell = cfg::Cell{0, 0}},
                    {.name = "rbLogW", .caption = "Write Immediately", .value = "1", .cell = cfg::Cell{0, 1}},
                    cfg::doNotAddButton("RzRadioButton5", cfg::Cell{1, 0})},
                .initial = "rbLogW"},
            TextSetting{.name = "edBanip", .caption = "Banned IPs:", .cvar = "g_banIPs", .place = {1, 2},
                .hint = "Banned IPs. (g_banIPs)", .endsInSpace = true},
            TextSetting{.name = "edBandur", .caption = "Ban Duration(s):", .cvar = "sv_kickBanTime", .place = {1, 3},
                .hint = "Temporary ban duration in seconds. (sv_kickBanTime) Default = 300"},
            TextSetting{.name = "edFps", .caption = "Server FPS:", .cvar = "sv_fps", .place = {1, 4},
                .hint = "The number of frames per second the server runs at. (sv_fps) Default = 20"},
            yesNoGroup("Allow Anonymous:", "sv_allowAnonymous", {1, 5},
                "Allow anonymous. (sv_allowAnonymous) Default = no. 0",
                {"rbAnonymY", "rbAnonymN", "RzRadioButton6"}, YesNo::No),
            // The voice label has no hint; "Yes" has one of its own and "No" none.
            ChoiceGroup{.name = "rbVoice", .caption = "Enable Voice Chat:", .cvar = "sv_voice", .place = {1, 6}, .hint = {},
                .buttons = {
                    {.name = "rbVoiceY", .caption = "Yes", .value = "1",
                     .hint = "Allow players to use voice chat. (sv_voice \"1\")"},
                    {.name = "rbVoiceN", .caption = "No", .value = "0", .hint = QString()},
                    cfg::doNotAddButton("RzRadioButton7")},
                .initial = "rbVoiceY"},
            TextSetting{.name = "edVoice", .caption = "Voice Quality:", .cvar = "sv_voiceQuality", .place = {1, 7},
                .hint = "Quality of the voice. (sv_voiceQuality) Default = 1", .entries = {"1", "2", "3", "4", "5"}},
            TextSetting{.name = "edChatdur", .caption = "Voice chat duration:", .cvar = "g_voicechatTalkingDuration", .place = {1, 8},
                .hint = "Voice chat talking duration. (g_voiceChatTalkingDuration) Default = 500"},
        },
        // The game keeps these passwords in plain text in the CFG and in its own memory; the
        // admin should know before choosing them, whether reading the page or hearing a field.
        .notes = {{.text = "  PASSWORD  FIELDS  ARE NOT  PROTECTED!!  ", .hint = "Tip...",
                   .look = Look::Warning, .warnsOf = {"edRcon", "edPw", "edPvtpw"}}},
        .settingsHeight = 270,
    };
    // clang-format on
    return page;
}

} // namespace pages
