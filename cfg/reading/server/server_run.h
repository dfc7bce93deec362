#pragma once

#include <cfg/reading/findings/finding_placement.h>
#include <cfg/reading/read_command.h>
#include <cfg/reading/server/cvar_store.h>
#include <cfg/reading/text/ran_command.h>

namespace cfg {

class ShownComments;
class SourceText;

// One run of a config through a small model of the server of one game version: its cvars with
// their types, ranges and flags, the map loads, the server info, the rotation, the bans and the
// scripts' reading of their cvars. It assumes the server was started with "+exec FILE +map_rotate"
// and follows no exec.
class ServerRun {
public:
    // Without `keepCommands` only the findings are kept.
    ServerRun(const SourceText& source, const ShownComments& comments, HighBytes high,
              GameVersion version, bool keepCommands);

    // `text` is the file as the engine takes it: up to its first NUL.
    void run(QByteArrayView text);

    QList<Finding> takeFindings() { return std::move(m_findings); }
    QList<ReadCommand> takeCommands() { return std::move(m_commands); }

private:
    void execute(int ran);
    // A command that a person reads as part of a comment; true when it was told of.
    bool tellRunComment(int ran, bool known);
    void tellUnknownCommand(int ran);
    bool hasPunkBuster() const;
    void runMapCommand(int ran, const QByteArray& name);
    void runSet(int ran, int nameWord, const QByteArray& keyword);
    void tellShownValue(int ran, int nameWord, const QByteArray& value);
    void setExisting(int ran, int nameWord, StoredCvar& cvar, const QByteArray& value);
    StoredCvar* setNew(int ran, int nameWord, const QByteArray& value);
    void takeValue(StoredCvar& cvar, const QByteArray& value, CvarOrigin origin);
    void addFlags(int ran, StoredCvar& cvar, const QByteArray& keyword);
    void noteTypo(int ran, int nameWord, const QByteArray& keyword);
    void tellTypos();
    void loadMap();
    void finish();
    void checkScriptCvars();
    void checkLongCreatedValues();
    void recordCommand(int ran, const QByteArray& cvar, const QByteArray& value);

    const SourceText& m_source;
    const ShownComments& m_comments;
    HighBytes m_high;
    GameVersion m_version;
    const GameCvars& m_game;
    bool m_keepCommands;
    QByteArrayView m_text;
    CvarStore m_cvars;
    QList<RanCommand> m_ran;
    QList<Finding> m_findings;
    FindingPlacement m_place;
    // Where the value a person reads in the last marked set ends, when the game runs that text
    // as further commands: those are told of on the set.
    qsizetype m_shownValueEnd = 0;
    bool m_mapLoaded = false;
    bool m_execSeen = false; // a file exec'd before may give what this one lacks
    struct Typo {
        CvarOrigin origin;
        QByteArray meant;
    };
    QList<Typo> m_typos;
    QList<ReadCommand> m_commands;
};

} // namespace cfg
