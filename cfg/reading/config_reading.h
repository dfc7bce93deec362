#pragma once

#include <cfg/game_version.h>
#include <cfg/reading/findings/finding.h>
#include <cfg/reading/read_command.h>
#include <QList>
#include <QSet>

namespace cfg {

// A config as the game runs it: the commands it executes, in the order it executes them, and
// where that differs from what the text shows.
struct ConfigReading {
    QList<ReadCommand> commands;
    QList<Finding> findings; // by line, then by character
    // Findings that the file's own comments silence: never marked, counted or printed unless
    // asked for.
    QList<Finding> silenced;
    // The game version the file was read as, and whether a comment of the file named it.
    GameVersion game = GameVersion::V1_3;
    bool gameFromComment = false;
    // The codes that the file's "ignore-file" comments silence everywhere in it.
    QSet<FindingKind> silencedInFile;
};

} // namespace cfg
