#pragma once

#include <cfg/game_version.h>
#include <QList>
#include <QString>

namespace cfg {

// How much of the room a rotation takes that the server survives, and what in it the stock game
// of a version cannot load on its own.
struct RotationBudget {
    // One byte per character, as the script is written.
    qsizetype bytes = 0;
    qsizetype limit = 0;
    // The maps it names that the version's stock game does not ship, each once, as first written.
    QStringList unshippedMaps;

    // Names no map at all: the server then loads none of its own.
    bool blank = true;

    static RotationBudget of(const QString& rotation, GameVersion version);

    bool isOver() const { return bytes > limit; }
};

} // namespace cfg
