#pragma once

#include <cfg/reading/config_reading.h>
#include <QByteArray>
#include <QStringList>

namespace cfg {

// Reads a config once, as the game's 1.0 dedicated server runs it when started with
// "+exec FILE +map_rotate", and says where that differs from what the text shows.
class ConfigReader {
public:
    // Where a file too large for the engine is said to be: on its first line, or on the line
    // where the limit falls.
    enum class SizeFinding { OnFirstLine, WhereTheLimitFalls };
    // What a reader needs: the marks alone need no list of commands.
    enum class Keep { CommandsAndFindings, FindingsOnly };

    // A file's bytes, as the command line judges them.
    static ConfigReading read(const QByteArray& bytes,
                              SizeFinding sizeFinding = SizeFinding::OnFirstLine,
                              Keep keep = Keep::CommandsAndFindings);
    // The Editor's lines, each character one Windows-1252 byte, judged as Save writes them:
    // separated by CR LF.
    static ConfigReading read(const QStringList& lines, Keep keep = Keep::CommandsAndFindings);
    // The same from the Editor's text in one piece, its lines ended by `lineEnd`; no list of
    // lines is made.
    static ConfigReading read(QStringView text, QChar lineEnd,
                              Keep keep = Keep::CommandsAndFindings);
};

} // namespace cfg
