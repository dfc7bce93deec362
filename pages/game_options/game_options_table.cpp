/*
 * Describes the Game Options page as data: its captions and hints, and for every setting the cvar,
 * the position and the starting choice. Settings with plain yes and no answers are built by
 * yesNoGroup from a cvar, a hint, three button names and a starting answer. The gametype and
 * friendly fire groups have values of their own, so they spell out each button with the value it
 * stands for. The team balance setting is the one text field. Code such as setControls walks this
 * table and finds the controls by the names given here.
 */
#include <pages/game_options/game_options_table.h>

namespace pages {

using cfg::Cell;
using cfg::ChoiceGroup;
using cfg::doNotAddButton;
using cfg::TextSetting;
using cfg::YesNo;
using cfg::yesNoGroup;

// The page is built on the first call and lives until the program ends, so callers may keep its
// address, as pageDefinitions() does. The first number of .place is the column and the second the
// row: {1, 4} puts the team balance field last in the right column. A group's .initial names a
// button and not a cvar value, so the gametype starts with "rbDm", whose value is "dm". A button
// renamed in one place only would no longer match. C++20 wants designated initialisers in the
// order of the struct's members, so a new field cannot go just anywhere.
const PageDefinition& gameOptionsPage() {
    // The Dead Chat hints spell the cvar as players know it; the game reads it in lower case.
    // clang-format off
    static const PageDefinition page{
        .info = {
            .sheetName = "TabSheet4",
            .tabCaption = "Game Options",
            .stripTitle = "• Game Options",
            .stripHint = "Game Options: Default gametype, Votes, Friendly Fire, Killcam...",
            .emblemHint = "Game Options",
        },
        .table = {
            ChoiceGroup{.name = "rbGametype", .caption = "Default Gametype:", .cvar = "g_gametype", .place = {0, 0},
                .hint = "Select default gametype. (g_gametype)",
                .buttons = {
                    {.name = "rbDm", .caption = "Deathmatch", .value = "dm", .cell = Cell{0, 0}},
                    {.name = "rbTdm", .caption = "Team Deathmatch", .value = "tdm", .cell = Cell{0, 1}},
                    {.name = "rbSd", .caption = "Search and Destroy", .value = "sd", .cell = Cell{0, 2}},
                    {.name = "rbHq", .caption = "Headquarters", .value = "hq", .cell = Cell{0, 3}},
                    {.name = "rbCtf", .caption = "Capture the Flag", .value = "ctf", .cell = Cell{0, 4}},
                    doNotAddButton("RzRadioButton17", Cell{0, 5})},
                .initial = "rbDm"},
            yesNoGroup("Allow Voting:", "g_allowvote", {0, 1},
                "Allow players to vote to change server settings. (g_allowvote)",
                {"rbVoteY", "rbVoteN", "RzRadioButton20"}, YesNo::Yes),
            yesNoGroup("Friendly Indicators:", "scr_drawfriend", {0, 2},
                "Draw team icons above teammate players. (scr_drawfriend)",
                {"rbIconsY", "rbIconsN", "RzRadioButton23"}, YesNo::Yes),
            yesNoGroup("Force Respawning:", "scr_forcerespawn", {0, 3},
                "Force players to respawn after dying. (scr_forcerespawn)",
                {"rbForceY", "rbForceN", "RzRadioButton26"}, YesNo::Yes),
            yesNoGroup("Dead Chat:", "g_deadchat", {0, 4},
                "Allow dead players to talk to alive players. (g_deadChat)",
                {"rbChatY", "rbChatN", "RzRadioButton29"}, YesNo::No),

            ChoiceGroup{.name = "rbFF", .caption = "Friendly Fire:", .cvar = "scr_friendlyfire", .place = {1, 0},
                .hint = "Whether players can damage teammates. (scr_friendlyfire)",
                .buttons = {
                    {.name = "rbFFOff", .caption = "Off", .value = "0", .cell = Cell{0, 0}},
                    {.name = "rbFFOn", .caption = "On", .value = "1", .cell = Cell{0, 1}},
                    {.name = "rbFFReflect", .caption = "Reflect", .value = "2", .cell = Cell{0, 2}},
                    {.name = "rbFFShare", .caption = "Share Damage", .value = "3", .cell = Cell{0, 3}},
                    doNotAddButton("RzRadioButton18", Cell{1, 0})},
                .initial = "rbFFOff"},
            yesNoGroup("Killcam:", "scr_killcam", {1, 1},
                "Allow players to see the killcam. (scr_killcam)",
                {"rbKillcamY", "rbKillcamN", "RzRadioButton21"}, YesNo::Yes),
            yesNoGroup("Allow Free Spectating:", "scr_spectatefree", {1, 2},
                "Allow players to spectate in freelook mode. (scr_spectatefree)",
                {"rbSpectateY", "rbSpectateN", "RzRadioButton25"}, YesNo::No),
            yesNoGroup("Allow Enemy Spectating:", "scr_spectateenemy", {1, 3},
                "Allow players to spectate enemies or only their own team. (scr_spectateenemy)",
                {"rbSenemyY", "rbSenemyN", "RzRadioButton30"}, YesNo::No),
            TextSetting{.name = "edMaxDiffTeams", .caption = "Max difference in teams:", .cvar = "scr_teambalance", .place = {1, 4},
                .hint = "X > 0 - Balances teams with X number of players. 0 turns it off. (scr_teambalance)"},
        },
        // The one-line boxes under the two tall groups stand 40 pixels apart.
        .rowPitch = 40,
    };
    // clang-format on
    return page;
}

} // namespace pages
