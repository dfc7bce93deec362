#pragma once

#include <cfg/reading/server/game_cvars.h>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVarLengthArray>

namespace cfg {

// Where a cvar's value came from: a set of the file, with the first of its value's words.
struct CvarOrigin {
    int ran = -1; // the command that set it, in the order the game ran them; -1: the game's own
    int firstValueWord = 2;

    bool fromConfig() const { return ran >= 0; }
};

// A cvar of the server as the run goes: its type, value and flags as the engine holds them.
struct StoredCvar {
    QByteArray name; // as created
    CvarValueType type = CvarValueType::String;
    QByteArray value; // as the engine shows it
    unsigned flags = 0;
    const CvarFacts* registered = nullptr; // as the game registered it; none for a made one
    CvarOrigin origin;
    QVarLengthArray<CvarOrigin, 1> holders; // every set of the file that gave the current value
};

// The server's cvars, found by name without regard to case as the engine finds them.
class CvarStore {
public:
    void reserve(qsizetype size);
    // Made as the engine registers it, with its default value.
    StoredCvar* registerCvar(const GameCvars::Cvar& cvar);
    StoredCvar* add(StoredCvar cvar);
    StoredCvar* find(const QByteArray& name);
    const StoredCvar* find(const QByteArray& name) const;
    QList<StoredCvar>& all() { return m_cvars; }
    const QList<StoredCvar>& all() const { return m_cvars; }
    // Whether changes of cheat-protected cvars are refused.
    bool cheatsOff() const;

    // A name as the store keys it. Most names are in lower case already, and are then used as
    // they are, uncopied.
    static QByteArray lower(const QByteArray& name);

private:
    QList<StoredCvar> m_cvars;
    QHash<QByteArray, int> m_index; // by the name in lower case
};

} // namespace cfg
