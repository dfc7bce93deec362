#pragma once

#include <cfg/game_cvar_table.h>
#include <optional>
#include <QString>

namespace cfg {

// What the game will do with a value instead of taking it as written.
struct GameVerdict {
    QString sentence;
    // The engine refuses the value, so the cvar keeps the value it had.
    bool keepsOldValue = false;
    // The part of the value the verdict is about; the whole value when `length` is -1.
    int start = 0;
    int length = -1;
};

// Judges the value the engine gives a cvar against what the game accepts.
class GameValueCheck {
public:
    static std::optional<GameVerdict> check(const GameCvar& cvar, QStringView value);
    // A value of the server info, which the game sends to players and server lists.
    static std::optional<GameVerdict> checkServerInfo(QStringView cvar, QStringView value);
};

} // namespace cfg
