#pragma once

#include <cfg/reading/command_splitter.h>
#include <cfg/reading/command_tokenizer.h>
#include <cfg/reading/finding.h>
#include <cfg/reading/read_command.h>
#include <cfg/reading/registered_cvars.h>
#include <QHash>

namespace cfg {

class ShownComments;
class SourceText;

// One run of a config through a small model of the server: its cvars with their types, ranges
// and flags, the map loads, the server info, the rotation, the bans and the scripts' reading
// of their cvars. It assumes the server was started with "+exec FILE +map_rotate" and follows
// no exec.
class ServerRun {
public:
    // Without `keepCommands` only the findings are kept.
    ServerRun(const SourceText& source, const ShownComments& comments, HighBytes high,
              bool keepCommands);

    // `text` is the file as the engine takes it: up to its first NUL.
    void run(QByteArrayView text);

    QList<Finding> takeFindings() { return std::move(m_findings); }
    QList<ReadCommand> takeCommands() { return std::move(m_commands); }

private:
    // A command that ran, with its words.
    struct Ran {
        CommandSpan span;
        CommandWords words;
    };
    // Where a cvar's value came from: a set of the file, with the first of its value's words.
    struct Origin {
        int ran = -1; // index into m_ran; -1 for the game's own value
        int firstValueWord = 2;
    };
    struct Cvar {
        QByteArray name; // as created
        CvarType type = CvarType::String;
        QByteArray value; // as the engine shows it
        unsigned flags = 0;
        const RegisteredCvar* registered = nullptr;
        Origin origin;
        QVarLengthArray<Origin, 1> holders; // every set of the file that gave the current value
    };

    // Why a value differs from the one the line shows, said as the end of a sentence.
    struct Reason {
        QString sentence;
        int fact = 0;
        bool readsPastComment = false; // the game reads words the person takes as a comment
    };
    void registerCvar(const RegisteredCvar& cvar);
    Cvar* addCvar(const QByteArray& key, Cvar cvar);
    void execute(int ran);
    void warnCarriedComment(qsizetype begin, qsizetype end);
    void runSet(int ran, int nameWord, QByteArrayView keyword);
    bool checkShownValue(int ran, int nameWord, const QByteArray& value);
    Reason reasonFor(int ran, int nameWord, QByteArrayView written, qsizetype shownEnd,
                     qsizetype commentAt) const;
    void setExisting(int ran, int nameWord, Cvar& cvar, const QByteArray& value);
    Cvar* setNew(int ran, int nameWord, const QByteArray& value);
    void takeValue(Cvar& cvar, const QByteArray& value, Origin origin);
    void addFlags(int ran, Cvar& cvar, QByteArrayView keyword);
    void loadMap();
    void registerGameCvars();
    void checkGametype();
    void finish();
    void checkRotation();
    void checkGametypeReplaced(const Cvar* gametype, const QByteArray& leading);
    void checkScriptCvars();
    void checkServerInfo();
    void checkBans();
    void checkLongCreatedValues();

    Cvar* find(const QByteArray& name);
    QByteArray joinedValue(const CommandWords& words, int first) const;
    qsizetype valueOffset(const Origin& origin, qsizetype offset) const;
    void addAt(Finding::Severity severity, qsizetype begin, qsizetype end, const QString& sentence,
               int fact);
    void warn(qsizetype begin, qsizetype end, const QString& sentence, int fact) {
        addAt(Finding::Severity::Warning, begin, end, sentence, fact);
    }
    void warnOnValue(const Origin& origin, const QString& sentence, int fact);
    void warnOnName(const Origin& origin, const QString& sentence, int fact);
    void recordCommand(int ran, const QByteArray& cvar, const QByteArray& value);

    const SourceText& m_source;
    const ShownComments& m_comments;
    HighBytes m_high;
    bool m_keepCommands;
    QByteArrayView m_text;
    QList<Cvar> m_cvars;
    QHash<QByteArray, int> m_cvarIndex; // by the name in lower case
    QList<Ran> m_ran;
    // Where the value a person reads in the last marked set ends, when the game runs that text
    // as further commands: those are told of on the set.
    qsizetype m_shownValueEnd = 0;
    bool m_mapLoaded = false;
    QByteArray m_mapName; // of the first map, as the server info shows it
    QList<Finding> m_findings;
    QList<ReadCommand> m_commands;
};

} // namespace cfg
