#pragma once

#include <optional>

namespace cfg {

// The flag bits of the engine's dvars as its registration gives them (every registration also
// carries 0x1000, which changes nothing a config meets, so it is left out).
namespace DvarFlag {
enum : unsigned {
    Archive = 0x1,
    UserInfo = 0x2,
    ServerInfo = 0x4,
    SystemInfo = 0x8,
    Init = 0x10,
    Latch = 0x20,
    ReadOnly = 0x40,
    Cheat = 0x80,
    // Added by the scripts' own setCvar once a map runs: the value joins the server info.
    ServerInfoNoUpdate = 0x400,
    // Made by a set, not registered by the engine.
    External = 0x4000,
};
}

enum class CvarValueType { String, Int, Float, Bool };

// When the engine registers a dvar: not at all (a set makes a plain string), before a config
// runs, or when a map loads.
enum class CvarRegistration { None, AtStartup, AtMapLoad, NotRecorded };

// How the game's scripts read a cvar that the engine keeps as plain text.
enum class ScriptReadKind {
    None,
    Minutes,           // getCvarFloat, in minutes
    Seconds,           // getCvarFloat, in seconds
    WholeNumber,       // getCvarInt
    Switch,            // getCvarInt, where any number but 0 is on
    SwitchThenDecimal, // getCvarInt when the map starts, getCvarFloat while it runs
    ExactText,         // getCvar, compared with the accepted texts
    Text,              // getCvar, taken as it is
};

enum class CvarReader { Server, Scripts, ServerAndScripts, Nothing, NotKnown, NotRecorded };

enum class TakesEffect { AtOnce, NextMap, NextRound, NextStart, CommandLineOnly, Never };

// What one game version does with one cvar: the columns a check reads, and the card's words.
// Texts are UTF-8; an empty text is one the facts do not give.
struct CvarFacts {
    CvarReader reader = CvarReader::NotRecorded;
    CvarValueType type = CvarValueType::String;
    // The engine's default, or the one the scripts fill in when the cvar is empty; none for a
    // cvar that exists only once a config sets it, or whose default is not recorded.
    const char* defaultValue = nullptr;
    // The engine's range: 0 and 1 for a switch, 0 and 0 for text.
    double low = 0;
    double high = 0;
    unsigned flags = 0;
    CvarRegistration registration = CvarRegistration::None;
    // Registered again at every map load, where a latched value becomes the current one.
    bool registeredAgain = false;
    ScriptReadKind scriptRead = ScriptReadKind::None;
    std::optional<double> scriptLow = {}; // what the scripts put a lower value back to
    std::optional<double> scriptHigh = {};
    const char* accepted = ""; // for ExactText: the texts the scripts know, space-separated
    // What a value means, said as the end of a sentence of a finding ("a time limit of 0 means
    // none").
    const char* valuePhrase = "";
    std::optional<TakesEffect> takesEffect = {};
    const char* meaning = "";
    const char* watchFor = "";
    // For a name seen misspelt in real configs: the name the game reads.
    const char* misspellingOf = "";
};

} // namespace cfg
