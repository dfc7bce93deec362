/*
 * Describes the Gametypes page as data, with one titled block for each gametype. Every block
 * starts with a score limit and a time limit, which two helpers build so that captions, hints and
 * rows stay alike. Search and Destroy adds four settings of its own, written out in full. A
 * setting finds its block through the number in .place, which ties the table to the order of the
 * block list.
 */
#include <pages/gametypes/gametypes_table.h>

namespace pages {

using cfg::TextSetting;

namespace {

// The values are positions in the page's .blocks list: CaptureTheFlag is 3, the fourth block. A
// new gametype needs its value and its block at the same position. The enum is unscoped so that a
// value converts to the int in .place without a cast.
enum Blocks { Deathmatch, TeamDeathmatch, Headquarters, CaptureTheFlag, SearchAndDestroy };

// The page copies these two captions when it is first built, so gametypesPage() must not be called
// while static objects of other files are still being set up.
const QString kScoreLimit = QStringLiteral("Map Score Limit:");
const QString kTimeLimit = QStringLiteral("Map time limit (0-1440m):");

// For "scr_dm_scorelimit" this gives "Map score limit. (scr_dm_scorelimit)".
QString scoreLimitHint(const QString& cvar) {
    return QStringLiteral("Map score limit. (%1)").arg(cvar);
}

QString timeLimitHint(const QString& cvar) {
    return QStringLiteral("Map time limit 0 to 1440, in minutes. (%1)").arg(cvar);
}

// Fills row 0 of the block. The cvar is used twice, as the setting's own and within the hint, so
// the two cannot differ.
TextSetting scoreLimit(const QString& name, const QString& cvar, int block,
                       const QString& initial) {
    return {.name = name,
            .caption = kScoreLimit,
            .cvar = cvar,
            .place = {block, 0},
            .hint = scoreLimitHint(cvar),
            .initial = initial};
}

// Takes row 1, right under the score limit of the same block.
TextSetting timeLimit(const QString& name, const QString& cvar, int block, const QString& initial) {
    return {.name = name,
            .caption = kTimeLimit,
            .cvar = cvar,
            .place = {block, 1},
            .hint = timeLimitHint(cvar),
            .initial = initial};
}

} // namespace

// In .place the block comes first, then the row, then the column where it is not the left one:
// {SearchAndDestroy, 2, 1} puts the bomb time in the third row of the right column. The Search and
// Destroy block spans columns 0 and 1 of the three.
const PageDefinition& gametypesPage() {
    // The Search and Destroy round length is read by the game as scr_sd_roundlength; the
    // caption keeps the spelling admins know from earlier versions of this tool.
    // clang-format off
    static const PageDefinition page{
        .info = {
            .sheetName = "TabSheet5",
            .tabCaption = "Gametypes",
            .stripTitle = "• Gametypes Configuration",
            .stripHint = "Gametypes Configuration: Configure the times and info for each gametype.",
            .emblemHint = "Gametypes",
        },
        .table = {
            scoreLimit("edDmSL", "scr_dm_scorelimit", Deathmatch, "50"),
            timeLimit("edDmTL", "scr_dm_timelimit", Deathmatch, "30"),
            scoreLimit("edTdmSL", "scr_tdm_scorelimit", TeamDeathmatch, "100"),
            timeLimit("edTdmTL", "scr_tdm_timelimit", TeamDeathmatch, "30"),
            scoreLimit("edHqSL", "scr_hq_scorelimit", Headquarters, "450"),
            timeLimit("edHqTL", "scr_hq_timelimit", Headquarters, "30"),
            scoreLimit("edCtfSL", "scr_ctf_scorelimit", CaptureTheFlag, "5"),
            timeLimit("edCtfTL", "scr_ctf_timelimit", CaptureTheFlag, "30"),
            scoreLimit("edSdSL", "scr_sd_scorelimit", SearchAndDestroy, "10"),
            timeLimit("edSdTL", "scr_sd_timelimit", SearchAndDestroy, "0"),
            TextSetting{.name = "edSdGrace", .caption = "Graceperiod (0-60m):", .cvar = "scr_sd_graceperiod", .place = {SearchAndDestroy, 2},
                .hint = "Time at round start where spawning and weapon choosing is still allowed, 0-60 seconds. (scr_sd_graceperiod) ",
                .initial = "15"},
            TextSetting{.name = "edSdRL", .caption = "Round Length:", .cvar = "scr_sd_roundlength", .place = {SearchAndDestroy, 0, 1},
                .hint = "Round length in minutes. (scr_sd_roundlength)", .initial = "4"},
            TextSetting{.name = "edSdRLi", .caption = "Round Limit:", .cvar = "scr_sd_roundlimit", .place = {SearchAndDestroy, 1, 1},
                .hint = "Max number of round wins per map. (scr_sd_roundlimit)", .initial = "0"},
            TextSetting{.name = "edSdBt", .caption = "Bomb time:", .cvar = "scr_sd_bombtimer", .place = {SearchAndDestroy, 2, 1},
                .hint = "Time a bomb takes to explode, in seconds. (scr_sd_bombtimer)", .initial = "60"},
        },
        .blocks = {
            {.title = "» Deathmatch", .row = 0, .column = 0, .body = Block::Body::Plain},
            {.title = "» Team Deathmatch", .row = 0, .column = 1, .body = Block::Body::Plain},
            {.title = "» Headquarters", .row = 1, .column = 0, .body = Block::Body::Plain},
            {.title = "» Capture the Flag", .row = 1, .column = 1, .body = Block::Body::Plain},
            {.title = "» Search and Destroy", .row = 2, .column = 0, .columnSpan = 2, .body = Block::Body::Plain},
        },
        // Search and Destroy reaches past the middle; the right third stays free for the emblem.
        .blockColumns = 3,
        .fieldWidth = 80,
        .rowPitch = 24,
    };
    // clang-format on
    return page;
}

} // namespace pages
