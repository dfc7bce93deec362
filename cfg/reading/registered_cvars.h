#pragma once

#include <QByteArrayView>
#include <QList>

namespace cfg {

// The flag bits of the engine's cvars that a config meets.
namespace CvarFlag {
enum : unsigned {
    Archive = 0x1,
    UserInfo = 0x2,
    ServerInfo = 0x4,
    SystemInfo = 0x8,
    Init = 0x10,
    Latch = 0x20,
    ReadOnly = 0x40,
    Cheat = 0x80,
    ServerInfoNoUpdate = 0x400,
    External = 0x4000,
};
}

enum class CvarType { String, Int, Float, Bool };

// When the server registers a cvar: before the config runs, or when a map loads.
enum class Registered { AtStartup, AtMapLoad };

struct RegisteredCvar {
    const char* name;
    CvarType type;
    const char* defaultValue;
    double low = 0;
    double high = 0;
    unsigned flags = 0;
    Registered when = Registered::AtStartup;
    // Registered again at every map load, where a latched value becomes the current one.
    bool registeredAgain = false;
};

// The cvars a server config commonly sets, as the 1.0 dedicated server registers them.
class RegisteredCvars {
public:
    static const QList<RegisteredCvar>& all();
    static const RegisteredCvar* find(QByteArrayView name); // without regard to case
};

} // namespace cfg
