#pragma once

#include <cfg/game_version.h>
#include <QByteArray>

namespace cfg {

// The commands and names the server knows. Names are given in lower case.
class EngineCommands {
public:
    // A command of the engine's own, which it runs at any time.
    static bool isEngineCommand(const QByteArray& name);
    // A command of the game's, which the server knows only while a map runs.
    static bool isGameCommand(const QByteArray& name);
    // set, sets, seta or setu.
    static bool isSet(const QByteArray& name);
    // A gametype of the stock game, as a map load takes it: the first 63 bytes without regard
    // to case.
    static bool isStockGametype(QByteArrayView name);
    // A map that the version's stock game ships, as a map load takes its name.
    static bool isStockMap(QByteArrayView name, GameVersion version);
    static bool isPassword(QByteArrayView cvar);
    // Whether sets of the cvar shows a password to every player: an empty value is left out of
    // the server info, and "none" is no game password.
    static bool publishesPassword(QByteArrayView cvar, QByteArrayView value);
};

} // namespace cfg
