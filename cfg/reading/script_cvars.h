#pragma once

#include <optional>
#include <QByteArrayView>
#include <QList>

namespace cfg {

// How the game's scripts read a scr_* cvar, which the engine keeps as plain text.
enum class ScriptRead {
    Minutes,     // getCvarFloat, in minutes
    Seconds,     // getCvarFloat, in seconds
    WholeNumber, // getCvarInt
    Switch,      // getCvarInt, where any number but 0 is on
    // getCvarInt when the map starts, then getCvarFloat in a loop while it runs: any number but 0
    // is on
    SwitchThenDecimal,
    ExactText, // getCvar, compared with the listed texts
    Text,      // getCvar, taken as it is
};

struct ScriptCvar {
    const char* name;
    ScriptRead read;
    std::optional<double> low = {}; // what the script puts a lower value back to
    std::optional<double> high = {};
    const char* accepted = ""; // for ExactText: the texts it knows, separated by spaces
    // What the value means, said as the end of a sentence ("a time limit of 0 means none").
    const char* meaning = "";
};

// The scr_* cvars as the game's 1.0 scripts read them at every map start.
class ScriptCvars {
public:
    static const QList<ScriptCvar>& all();
    static const ScriptCvar* find(QByteArrayView name); // without regard to case
    static const QList<QByteArray>& weapons();
};

} // namespace cfg
