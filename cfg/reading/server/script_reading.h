#pragma once

#include <cfg/reading/findings/verdict.h>
#include <cfg/reference/cvar_facts.h>
#include <optional>

namespace cfg {

// What the game's scripts make of a scr_* value the config gives, where it is not what the
// value shows.
class ScriptReading {
public:
    // `graceSeconds` is the grace period as the scripts take it: a round lasts at least that.
    static std::optional<Verdict> judge(const QByteArray& name, const CvarFacts& script,
                                        const QByteArray& value, double graceSeconds);
    // The grace period the scripts take from the value of scr_sd_graceperiod ("" for none).
    static double graceSeconds(const QByteArray& value);
};

} // namespace cfg
