#pragma once

#include <cfg/game_version.h>
#include <cfg/reading/findings/verdict.h>
#include <optional>
#include <QByteArray>

namespace cfg {

class CvarStore;
class FindingPlacement;

// The rotation as map_rotate runs it after the file: its length, its words and the gametype it
// starts with.
class RotationCheck {
public:
    // Returns the name of the map that the server info shows: of the maps the rotation names,
    // the longest, where the size of the server info matters; the game's own first map when it
    // names none.
    static QByteArray run(const CvarStore& cvars, GameVersion version, FindingPlacement& place);
    // What to say of a map that is stock only in another version of the game than this one.
    static std::optional<Verdict> mapOfOtherVersion(QByteArrayView map, GameVersion version);
};

} // namespace cfg
