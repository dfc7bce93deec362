/*
 * Describes one page wholly as data: a table of check boxes tied to cvars, headed columns, two
 * captions without a cvar, two buttons and a gate. Two small helpers fill the entries, and the
 * enumerators tie them together, since a box's place and its column's heading name the same
 * number. The description is built on the first call of weaponsPage and then shared as a constant,
 * so what a user ticks has to be kept elsewhere.
 */
#include <pages/weapons/weapons_table.h>

namespace pages {

namespace {

// Column numbers counted from 0, so AllTeams is 4. They serve both as the first number of a box's
// place and as the column of a block: reordering them moves boxes and headings together. The
// second number of a place is the row, so {British, 3} puts Sten below the two captions at rows 1
// and 2.
enum Columns { American, British, German, Russian, AllTeams };

// Sets four fields and leaves any other field of the setting at its default. The box's state is
// found by its name and the config knows the weapon by its cvar, so a caption can change without
// touching either.
cfg::CheckSetting weapon(const QString& name, const QString& caption, cfg::Place place,
                         const QString& cvar) {
    return {.name = name, .caption = caption, .cvar = cvar, .place = place};
}

// The index must be the enumerator that the boxes below the heading use, or the heading stands
// over the wrong column.
Block column(const QString& title, const QString& hint, const QString& name, int index) {
    return {.title = title, .hint = hint, .name = name, .column = index};
}

} // namespace

const PageDefinition& weaponsPage() {
    // The cvars are the game's own weapon names, which often differ from the captions.
    // clang-format off
    static const PageDefinition page{
        .info = {
            .sheetName = "TabSheet7",
            .tabCaption = "Weapons",
            .stripTitle = "• Allowed Weapons",
            .stripHint = "Allowed Weapons: Allow/Disallow the use of some weapons...",
            .emblemHint = "Weapons",
        },
        .table = {
            weapon("cbA1", "M1A1 Carbine",     {American, 0}, "scr_allow_m1carbine"),
            weapon("cbA2", "M1 Garand",        {American, 1}, "scr_allow_m1garand"),
            weapon("cbA3", "Thompson",         {American, 2}, "scr_allow_thompson"),
            weapon("cbA4", "BAR",              {American, 3}, "scr_allow_bar"),
            weapon("cbA5", "Greasegun",        {American, 4}, "scr_allow_greasegun"),
            weapon("cbA6", "Springfield",      {American, 5}, "scr_allow_springfield"),
            weapon("cbB1", "Lee-Enfield No 1", {British, 0},  "scr_allow_enfield"),
            weapon("cbB2", "Sten",             {British, 3},  "scr_allow_sten"),
            weapon("cbB3", "Bren",             {British, 4},  "scr_allow_bren"),
            weapon("cbB4", "Enfield Sniper",   {British, 5},  "scr_allow_enfieldsniper"),
            weapon("cbG1", "kar98k",           {German, 0},   "scr_allow_kar98k"),
            weapon("cbG2", "MP40",             {German, 1},   "scr_allow_mp40"),
            weapon("cbG3", "MP44",             {German, 2},   "scr_allow_mp44"),
            weapon("cbG4", "Scoped kar98k",    {German, 3},   "scr_allow_kar98ksniper"),
            weapon("cbG5", "G43",              {German, 4},   "scr_allow_g43"),
            weapon("cbR1", "Mosin Nagant",     {Russian, 0},  "scr_allow_nagant"),
            weapon("cbR2", "pps42",            {Russian, 1},  "scr_allow_pps42"),
            weapon("cbR3", "ppsH",             {Russian, 2},  "scr_allow_ppsh"),
            weapon("cbR4", "Nagant Sniper",    {Russian, 3},  "scr_allow_nagantsniper"),
            weapon("cbR5", "SVT 40",           {Russian, 4},  "scr_allow_svt40"),
            weapon("cbO1", "Shotgun",          {AllTeams, 0}, "scr_allow_shotgun"),
            weapon("cbO2", "Fraggrenades",     {AllTeams, 1}, "scr_allow_fraggrenades"),
            weapon("cbO3", "Smokegrenades",    {AllTeams, 2}, "scr_allow_smokegrenades"),
        },
        .blocks = {
            column("» American Weapons", "Weapons in american team.", "American", American),
            column("» British Weapons", "Weapons in British team.", "British", British),
            column("» German Weapons", "Weapons in German team.", "German", German),
            column("» Russian Weapons", "Weapons in russian team.", "Russian", Russian),
            column("» All Teams", "Weapons that exists in all teams.", "All Teams", AllTeams),
        },
        // The British team has no M1 Garand or Thompson of its own: the American boxes write
        // those weapons for every team.
        .decorations = {
            {.name = "RzCheckBox1", .caption = "M1 Garand", .place = {British, 1}},
            {.name = "RzCheckBox10", .caption = "Thompson", .place = {British, 2}},
        },
        .actions = {{.buttons = {
            {"RzButton19", "Select All", SetAllChecks{true}},
            {"RzButton20", "Select None", SetAllChecks{false}},
        }}},
        .gate = Gate{.name = "edAddW", .caption = "Add these lines to the cfg"},
    };
    // clang-format on
    return page;
}

} // namespace pages
