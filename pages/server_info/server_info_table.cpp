/*
 * Describes the Server Info page as data: eleven text settings with their cvars, hints and
 * positions. The server name is written with the keyword kSet, the other settings with kSets.
 * Administrator, email, IRC and website come in pairs, where the first field points to the second
 * through .numberedBy. The location differs from the rest in having ready-made entries, which
 * makes createTextSettingField build an editable list for it instead of a plain field.
 */
#include <pages/server_info/location_names.h>
#include <pages/server_info/server_info_table.h>

namespace pages {

using cfg::kSet;
using cfg::kSets;
using cfg::TextSetting;

// The two fields of a pair share a row: "edAdmin" is at {0, 1} and "edAdmin2" beside it at {1, 1}.
// The value of .numberedBy must be the exact name of the second field; the hints tell the user
// that the first cvar is then either _Admin or _Admin1. The table goes back and forth between the
// two columns, while .focusOrder asks for one block after the other. The website's empty hint is
// made up for in .spokenHints, matched by the name "edSite".
const PageDefinition& serverInfoPage() {
    // clang-format off
    static const PageDefinition page{
        .info = {
            .sheetName = "TabSheet1",
            .tabCaption = "Server Info",
            .stripTitle = "• Server Information",
            .stripHint = "Server Information: Server name, motd, admin info...",
            .emblemHint = "Server Information",
        },
        .table = {
            TextSetting{.name = "edCodhost", .caption = "Server Name:", .keyword = kSet, .cvar = "sv_hostname", .place = {0, 0},
                .hint = "The name of your server, displayed in server browsers. (sv_hostname) you may use colors, example: ^1test",
                .initial = "CoD2Host"},
            TextSetting{.name = "edAdmin", .caption = "Administrator:", .keyword = kSets, .cvar = "_Admin", .place = {0, 1},
                .hint = "Declare the name of the server admin. (_Admin) or (_Admin1)", .numberedBy = "edAdmin2"},
            TextSetting{.name = "edAdmin2", .caption = "Administrator 2:", .keyword = kSets, .cvar = "_Admin2", .place = {1, 1},
                .hint = "Declare the name of the second server admin, leave blank for none. (_Admin2)"},
            TextSetting{.name = "edMail", .caption = "Email:", .keyword = kSets, .cvar = "_Email", .place = {0, 2},
                .hint = "Contact E-Mail address of the server admin. (_Email) or (_Email1)", .numberedBy = "edMail2"},
            TextSetting{.name = "edMail2", .caption = "Email 2:", .keyword = kSets, .cvar = "_Email2", .place = {1, 2},
                .hint = "Contact E-Mail address of the second server admin, leave blank for none. (_Email2)"},
            TextSetting{.name = "edIRC", .caption = "IRC:", .keyword = kSets, .cvar = "_IRC", .place = {0, 3},
                .hint = "Contact IRC server/channel. (_IRC) or (_IRC1)", .numberedBy = "edIRC2"},
            TextSetting{.name = "edIRC2", .caption = "IRC 2:", .keyword = kSets, .cvar = "_IRC2", .place = {1, 3},
                .hint = "Second contact irc/server channel, leave blank for none. (_IRC2)"},
            TextSetting{.name = "edSite", .caption = "Website:", .keyword = kSets, .cvar = "_Website", .place = {0, 4},
                .hint = {}, .numberedBy = "edSite2"},
            TextSetting{.name = "edSite2", .caption = "Website 2:", .keyword = kSets, .cvar = "_Website2", .place = {1, 4},
                .hint = "Second website url of clan/server host. (_Website2)"},
            TextSetting{.name = "edTeamspeak", .caption = "Team Speak:", .keyword = kSets, .cvar = "_Teamspeak", .place = {1, 0},
                .hint = "Clan/se Team Speak ip. (_TeamSpeak)"},
            TextSetting{.name = "edLocation", .caption = "Location:", .keyword = kSets, .cvar = "_Location", .place = {0, 5},
                .hint = "Host location. (_Location)", .entries = locationNames()},
        },
        .spokenHints = {
            {.setting = "edSite", .text = "The clan's or server's web address, shown in server browsers. (_Website)"},
        },
        .notes = {{.text = "Tip: If you leave text boxes empty, the cvar will not be added to the cfg...",
                   .hint = "Tip...", .look = Look::Tip}},
        .focusOrder = FocusOrder::BlockByBlock,
        .settingsHeight = 206,
    };
    // clang-format on
    return page;
}

} // namespace pages
