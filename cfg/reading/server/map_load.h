#pragma once

namespace cfg {

class CvarStore;
class GameCvars;
class FindingPlacement;

// What the first map load does to the cvars: the game registers its own, taking over those the
// config made with its type and range, and its scripts set the two they show in the server
// info.
class MapLoad {
public:
    static void registerGameCvars(const GameCvars& game, CvarStore& cvars, FindingPlacement& place);
};

} // namespace cfg
