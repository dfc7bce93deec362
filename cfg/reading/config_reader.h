#pragma once

#include <cfg/reading/config_reading.h>
#include <QByteArray>
#include <QStringList>

namespace cfg {

// Reads a config once, as the game's 1.0 dedicated server runs it when started with
// "+exec FILE +map_rotate", and says where that differs from what the text shows.
class ConfigReader {
public:
    // The most a config may hold for the engine to take it in with "map_rotate" still queued.
    static constexpr qsizetype kLargestFile = 65'524;

    // Where a file too large for the engine is said to be: on its first line, or on the line
    // where the limit falls.
    enum class SizeFinding { OnFirstLine, WhereTheLimitFalls };

    // A file's bytes, as the command line judges them.
    static ConfigReading read(const QByteArray& bytes,
                              SizeFinding sizeFinding = SizeFinding::OnFirstLine);
    // The Editor's lines, each character one Windows-1252 byte, judged as Save writes them:
    // each line ended by CR LF.
    static ConfigReading read(const QStringList& lines);
};

} // namespace cfg
