#pragma once

#include <cfg/reading/config_reading.h>
#include <QByteArray>
#include <QSet>
#include <QStringList>

namespace cfg {

struct ReadOptions {
    // What a reader needs: the marks alone need no list of commands.
    enum class Keep { CommandsAndFindings, FindingsOnly };

    // The version read as, unless a "// tolvane: game" comment of the file names one.
    GameVersion game = GameVersion::V1_3;
    Keep keep = Keep::CommandsAndFindings;
    // Codes silenced from outside the file, as the file's own comments silence them.
    QSet<FindingKind> silenced = {};
};

// Reads a config once, as a stock dedicated server of the game runs it when started with
// "+exec FILE +map_rotate", and says where that differs from what the text shows.
class ConfigReader {
public:
    // Where a file too large for the engine is said to be: on its first line, or on the line
    // where the limit falls.
    enum class SizeFinding { OnFirstLine, WhereTheLimitFalls };
    using Options = ReadOptions;
    using Keep = ReadOptions::Keep;

    // A file's bytes, as the command line judges them.
    static ConfigReading read(const QByteArray& bytes, const Options& options = {},
                              SizeFinding sizeFinding = SizeFinding::OnFirstLine);
    // The Editor's lines, each character one Windows-1252 byte, judged as Save writes them:
    // separated by CR LF, a file too large marked where the limit falls.
    static ConfigReading read(const QStringList& lines, const Options& options = {});
    // The same from the Editor's text in one piece, its lines ended by `lineEnd`; no list of
    // lines is made.
    static ConfigReading read(QStringView text, QChar lineEnd, const Options& options = {});
};

} // namespace cfg
