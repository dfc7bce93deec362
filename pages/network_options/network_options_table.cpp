/*
 * Describes the Network Options page as data: seven text settings and one yes/no group, one below
 * the other in a single column. Each row ties a control name to a cvar, and most rows explain
 * themselves in their hint. The minimum ping and master server rows have an empty hint and are
 * explained in .spokenHints instead.
 */
#include <pages/network_options/network_options_table.h>

namespace pages {

using cfg::TextSetting;
using cfg::YesNo;
using cfg::yesNoGroup;

// Spoken hints find their row by the setting's name, so renaming "edMinPing" means changing both
// places. With an empty .hint, createTextSettingField sets no hint on the control. The defaults
// named in the hints, such as 28960 for the port, are only told to the user; the rows set no
// starting text. The console group starts on DoNotAdd, so neither yes nor no is chosen beforehand.
const PageDefinition& networkOptionsPage() {
    // clang-format off
    static const PageDefinition page{
        .info = {
            .sheetName = "TabSheet3",
            .tabCaption = "Network Options",
            .stripTitle = "• Network Options",
            .stripHint = "Network Options: Server IPs, Rates and Pings, downloads...",
            .emblemHint = "Network Options",
        },
        .table = {
            TextSetting{.name = "edIP", .caption = "Server IP:", .cvar = "net_ip", .place = {0, 0},
                .hint = "IP to listen on from multihomed servers. (net_ip)"},
            TextSetting{.name = "edPort", .caption = "Server Port:", .cvar = "net_port", .place = {0, 1},
                .hint = "Port to listen on. (net_port) Default = 28960"},
            TextSetting{.name = "edRate", .caption = "Max Rate:", .cvar = "sv_maxRate", .place = {0, 2},
                .hint = "Maximum data transfer rate for players. (sv_maxRate) Default = 0"},
            TextSetting{.name = "edMaxPing", .caption = "Max Ping:", .cvar = "sv_maxPing", .place = {0, 3},
                .hint = "Maximum ping allowed before players are kicked. (sv_maxPing) Default = 0"},
            TextSetting{.name = "edMinPing", .caption = "Min Ping:", .cvar = "sv_minPing", .place = {0, 4},
                .hint = {}},
            TextSetting{.name = "edMaster", .caption = "Master Server:", .cvar = "sv_master1", .place = {0, 5},
                .hint = {}},
            TextSetting{.name = "edReconnect", .caption = "Reconnect Limit:", .cvar = "sv_reconnectlimit", .place = {0, 6},
                .hint = "Limits how long a player must wait to reconnect to a server. (sv_reconnectlimit) Default = 3"},
            yesNoGroup("Disable Client Console:", "sv_disableClientConsole", {0, 7},
                "Disable a client's access to the console. (sv_disableclientconsole) Default = No. 0",
                {"rbConsoleY", "rbConsoleN", "RzRadioButton13"}, YesNo::DoNotAdd),
        },
        .spokenHints = {
            {.setting = "edMinPing", .text = "Players whose ping is lower are refused. (sv_minPing)"},
            {.setting = "edMaster", .text = "The stock game ignores this: its master server is fixed. (sv_master1)"},
        },
        .captionLooks = {{.setting = "rbConsole", .look = Look::Notice}},
        // One column in the left half; the right half holds only the emblem.
        .settingsWidth = 384,
        .settingsHeight = 226,
    };
    // clang-format on
    return page;
}

} // namespace pages
