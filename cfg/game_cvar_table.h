#pragma once

#include <optional>
#include <QList>
#include <QStringView>

namespace cfg {

// What the game does with a value of a cvar that it does not take as written.
enum class GameLimit {
    EngineRange, // the engine refuses a value outside the range and keeps the one it has
    ScriptClamp, // the game's scripts put a value outside the range back to the nearest limit
    OneOf,       // the game knows only the listed values
    Gametype,    // the game's own gametypes; a mod may install others
    AddressList, // addresses, each taken only when a space follows it
    ServerInfo,  // part of the server info, which refuses values holding "\" or ";"
};

struct GameCvar {
    const char16_t* name;
    GameLimit limit;
    std::optional<int> low = {};
    std::optional<int> high = {};
    const char* accepted = ""; // the listed values, separated by spaces
    const char* rule = "";     // the script's limit, said as the end of a sentence
};

// What the game accepts, one line per cvar, as the game's 1.0 scripts and server take them.
class GameCvarTable {
public:
    static const QList<GameCvar>& all();
    // Cvar names are matched without regard to case, as the engine matches them.
    static const GameCvar* find(QStringView cvar);
};

} // namespace cfg
