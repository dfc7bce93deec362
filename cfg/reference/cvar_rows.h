#pragma once

#include <cfg/game_version.h>
#include <cfg/reference/cvar_facts.h>
#include <QList>

// The reference table's rows as written down, grouped by who registers or reads the cvar. Each
// row holds what the 1.0 server and scripts do; the version changes say what 1.2 and 1.3 do
// otherwise.
namespace cfg::CvarRows {

struct Row {
    const char* name; // as the game spells it
    CvarFacts facts;
};

// From the version named on, the change applies to that version and every later one.
struct VersionChange {
    const char* name;
    GameVersion from;
    void (*change)(CvarFacts& facts);
};

QList<Row> server();  // registered by the server before a config runs
QList<Row> game();    // registered by the game module at every map load
QList<Row> scripts(); // read by the stock scripts, never registered
QList<Row> unread();  // set in real configs but read by nothing in the stock game
QList<VersionChange> versionChanges();

} // namespace cfg::CvarRows
