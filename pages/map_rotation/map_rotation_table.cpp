/*
 * Describes the Map Rotation page as data: one text setting for the rotation, and buttons that add
 * words to it. Each button carries an AppendWords action that names the target field and the
 * words, so the page needs no click code of its own here. The gametype and map helpers build these
 * actions, which keeps the wording the same for every button.
 */
#include <pages/map_rotation/map_rotation_table.h>

namespace pages {

namespace {

// Serves as the setting's name and as the target of every button, so the two cannot drift apart.
const QString kRotation = QStringLiteral("edRotation");
const QString kInstructions = QStringLiteral("Instructions");

// The code goes into the rotation and the caption only onto the button. The space at the end parts
// the words from the next ones: Deathmatch and then mp_breakout give "gametype dm map mp_breakout
// ".
PageAction gametype(const QString& name, const QString& caption, const QString& code) {
    return {name, caption, AppendWords{kRotation, QStringLiteral("gametype %1 ").arg(code)}};
}

// A map button is captioned with the map's own name.
PageAction map(const QString& name, const QString& map) {
    // Inside this function "map" is the parameter, which hides the function's own name.
    return {name, map, AppendWords{kRotation, QStringLiteral("map %1 ").arg(map)}};
}

} // namespace

// The notes must stay before the settings in .parts, as the last note speaks of the text box
// below. With six buttons to a row, the thirteen maps take rows of 6, 6 and 1.
const PageDefinition& mapRotationPage() {
    // clang-format off
    static const PageDefinition page{
        .info = {
            .sheetName = "TabSheet6",
            .tabCaption = "Map Rotation",
            .stripTitle = "• Map Rotation",
            .stripHint = "Map Rotation: Default rotation of maps and gametypes",
            .emblemHint = "Map Rotation",
        },
        .table = {
            cfg::TextSetting{.name = kRotation, .caption = "Rotation Info:", .cvar = "sv_mapRotation", .place = {0, 0},
                .hint = "Rotation Information, add custom maps/gametypes here."},
        },
        .blocks = {{.body = Block::Body::Plain, .captions = Block::Captions::Above}},
        .actions = {
            {.title = "Gametypes", .buttons = {
                gametype("RzButton1", "Deathmatch", "dm"),
                gametype("RzButton2", "Team Deathmatch", "tdm"),
                gametype("RzButton3", "Headquarters", "hq"),
                gametype("RzButton4", "Capture the Flag", "ctf"),
                gametype("RzButton5", "Search and Destroy", "sd"),
            }},
            {.title = "Maps", .perRow = 6, .buttons = {
                map("RzButton6", "mp_breakout"),
                map("RzButton7", "mp_dawnville"),
                map("RzButton8", "mp_carentan"),
                map("RzButton9", "mp_burgundy"),
                map("RzButton10", "mp_brecourt"),
                map("RzButton11", "mp_farmhouse"),
                map("RzButton12", "mp_trainstation"),
                map("RzButton13", "mp_decoy"),
                map("RzButton14", "mp_leningrad"),
                map("RzButton15", "mp_matmata"),
                map("RzButton16", "mp_downtown"),
                map("RzButton17", "mp_railyard"),
                map("RzButton18", "mp_toujane"),
            }},
        },
        .notes = {
            {.text = "Instructions:", .hint = kInstructions},
            {.text = "Start adding a gametype, click on deathmatch for example and then click on the maps you want to add to that gametype",
             .hint = kInstructions},
            {.text = "then you may select another gametype if you want to, and then select the maps for that gametype.",
             .hint = kInstructions},
            {.text = "If you have custom maps you may add them in the text box below:", .hint = kInstructions},
        },
        .parts = {Part::Actions, Part::Notes, Part::Settings},
    };
    // clang-format on
    return page;
}

} // namespace pages
