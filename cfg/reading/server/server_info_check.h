#pragma once

#include <QByteArray>

namespace cfg {

class CvarStore;
class FindingPlacement;

// The keys that the server info leaves out when a map loads: each one the config set is told
// on its row; the game's own are told on the row of the longest key the config put in before
// them.
class ServerInfoCheck {
public:
    // `mapName` is the map whose name the server info shows.
    static void run(const CvarStore& cvars, const QByteArray& mapName, FindingPlacement& place);
};

} // namespace cfg
