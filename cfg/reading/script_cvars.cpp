/*
 * Describes how the game's scripts read each scr_* cvar: the way of reading, the limits and the
 * words that explain them. makeTable() joins the rows written out by hand with one on/off row per
 * weapon from weapons(), and all() keeps the result for the life of the program. find() searches
 * it and returns a pointer into it, or null.
 */
#include <cfg/reading/script_cvars.h>
#include <QByteArray>

namespace cfg {
namespace {

// An empty limit means that none is listed, which differs from 0: the grace period has a real
// lower limit of 0, while score limits have neither. scr_sd_roundlength lists only its upper
// limit, because its lower one depends on the grace period and is worked out when a value is
// judged.
QList<ScriptCvar> makeTable() {
    using enum ScriptRead;
    constexpr const char* kTimeLimit = "time limits go up to 1440 minutes, and 0 means none";
    // clang-format off
    QList<ScriptCvar> table = {
        {"scr_dm_timelimit",    Minutes,     {},  1440, "", kTimeLimit},
        {"scr_tdm_timelimit",   Minutes,     {},  1440, "", kTimeLimit},
        {"scr_ctf_timelimit",   Minutes,     {},  1440, "", kTimeLimit},
        {"scr_hq_timelimit",    Minutes,     {},  1440, "", kTimeLimit},
        {"scr_sd_timelimit",    Minutes,     {},  1440, "", kTimeLimit},
        {"scr_dm_scorelimit",   WholeNumber, {},  {},   "", "score limits are whole numbers"},
        {"scr_tdm_scorelimit",  WholeNumber, {},  {},   "", "score limits are whole numbers"},
        {"scr_ctf_scorelimit",  WholeNumber, {},  {},   "", "score limits are whole numbers"},
        {"scr_hq_scorelimit",   WholeNumber, {},  {},   "", "score limits are whole numbers"},
        {"scr_sd_scorelimit",   WholeNumber, {},  {},   "", "score limits are whole numbers"},
        {"scr_sd_roundlimit",   WholeNumber, {},  {},   "", "round limits are whole numbers"},
        {"scr_sd_graceperiod",  Seconds,     0,   60,   "", "the grace period goes from 0 to 60 seconds"},
        {"scr_sd_roundlength",  Minutes,     {},  10,   "", "rounds last up to 10 minutes"},
        {"scr_sd_bombtimer",    WholeNumber, 30,  120,  "", "the bomb timer goes from 30 to 120 whole seconds"},
        {"scr_friendlyfire",    ExactText,   {},  {},   "0 1 2 3", ""},
        {"scr_killcam",         Switch},
        {"scr_drawfriend",      SwitchThenDecimal},
        {"scr_forcerespawn",    Switch},
        {"scr_spectatefree",    Switch},
        {"scr_spectateenemy",   Switch},
        {"scr_teambalance",     WholeNumber, {},  {},   "", "the team balance is a whole number of players"},
        {"scr_motd",            Text},
    };
    // clang-format on
    for (const QByteArray& weapon : ScriptCvars::weapons()) {
        // Static because ScriptCvar keeps a bare pointer to its name, and these names are built at
        // run time. The list owns their bytes after makeTable() returns. When it grows, the
        // QByteArray objects move but their character buffers stay put, so pointers taken earlier
        // still hold.
        static QList<QByteArray> names;
        names.append("scr_allow_" + weapon);
        table.append({names.back().constData(), Switch});
    }
    return table;
}

} // namespace

// The order here is also the order of the scr_allow_ rows. As a static inside the function, the
// list is sure to exist when makeTable() asks for it.
const QList<QByteArray>& ScriptCvars::weapons() {
    static const QList<QByteArray> names = {
        "greasegun",    "m1carbine",    "m1garand",      "springfield",  "thompson",     "bar",
        "sten",         "enfield",      "enfieldsniper", "bren",         "pps42",        "nagant",
        "svt40",        "nagantsniper", "ppsh",          "mp40",         "kar98k",       "g43",
        "kar98ksniper", "mp44",         "shotgun",       "fraggrenades", "smokegrenades"};
    return names;
}

const QList<ScriptCvar>& ScriptCvars::all() {
    static const QList<ScriptCvar> table = makeTable();
    return table;
}

const ScriptCvar* ScriptCvars::find(QByteArrayView name) {
    for (const ScriptCvar& cvar : all()) {
        if (name.compare(QByteArrayView(cvar.name), Qt::CaseInsensitive) == 0)
            return &cvar;
    }
    return nullptr;
}

} // namespace cfg
