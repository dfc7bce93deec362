/*
 * Compares what the scripts get from a config value with what the value seems to say, and returns
 * a verdict where the two differ. judge() picks the test by the way the script reads the cvar: as
 * a number with limits, as a switch, as one of a few texts or by its length. The caller works out
 * the grace period with graceSeconds() first and hands it in, since the round length is measured
 * against it. Nothing is kept between calls, and a value gets at most one verdict.
 */
#include <algorithm>
#include <cfg/reading/findings/spoken.h>
#include <cfg/reading/server/cvar_store.h>
#include <cfg/reading/server/engine_limits.h>
#include <cfg/reading/server/engine_numbers.h>
#include <cfg/reading/server/script_reading.h>
#include <cmath>

namespace cfg {
namespace {

using namespace Qt::StringLiterals;

constexpr double kDefaultGraceSeconds = 15;

// The number told is the limit that takes the value's place, not the one that the config gave.
Verdict usesInstead(double number, const QString& meaning) {
    return {FindingKind::ScriptClamps,
            {{"number"_L1, Spoken::number(number)}, {"meaning"_L1, meaning}}};
}

// The first test that fails gives the verdict, so the order of the tests decides which one is told
// when several would.
std::optional<Verdict> judgeNumber(const QByteArray& name, const CvarFacts& script,
                                   const QByteArray& value, double graceSeconds) {
    const QString meaning = QString::fromUtf8(script.valuePhrase);
    const double number = script.scriptRead == ScriptReadKind::WholeNumber
                              ? double(EngineNumbers::wholeNumber(value))
                              : EngineNumbers::number(value);
    const std::optional<double> plain = EngineNumbers::plainNumber(value);
    // "inf" is over any top.
    if (std::isinf(number) && number > 0 && script.scriptHigh)
        return usesInstead(*script.scriptHigh, meaning);
    // The match has to be exact. Where a whole number is read, "0.5" gives 0 against a plain 0.5,
    // so the reading is told and the limits are not looked at.
    if (!plain || *plain != number)
        return Verdict{FindingKind::ScriptReadsAs,
                       {{"value"_L1, Spoken::quoted(value)},
                        {"number"_L1, Spoken::number(number)},
                        {"meaning"_L1, meaning}}};
    if (script.scriptHigh && number > *script.scriptHigh)
        return usesInstead(*script.scriptHigh, meaning);
    const bool roundLength = CvarStore::lower(name) == "scr_sd_roundlength";
    // The round length is in minutes and the grace period in seconds: with a grace of 15, a round
    // below 0.25 is told. This stands ahead of the low limit, so it wins where both apply.
    if (roundLength && number < graceSeconds / 60)
        return Verdict{FindingKind::RoundShorterThanGrace,
                       {{"number"_L1, Spoken::number(graceSeconds / 60)}}};
    if (script.scriptLow && number < *script.scriptLow)
        return usesInstead(*script.scriptLow, meaning);
    return std::nullopt;
}

// Read as a whole number when the map starts, "0.5" is off; read again as a decimal while the
// map runs, it is on.
std::optional<Verdict> judgeSwitchThenDecimal(const QByteArray& value) {
    // Both halves have to hold: "0" is off in either reading and "2" is on in either, so neither
    // is told here.
    if (EngineNumbers::wholeNumber(value) != 0 || EngineNumbers::number(value) == 0)
        return std::nullopt;
    return Verdict{FindingKind::SwitchThenDecimal, {{"value"_L1, Spoken::quoted(value)}}};
}

std::optional<Verdict> judgeSwitch(const QByteArray& value) {
    const qint64 number = EngineNumbers::wholeNumber(value);
    const std::optional<double> plain = EngineNumbers::plainNumber(value);
    // A plain number speaks for itself; for other text meantSwitch() decides, and it may give no
    // answer.
    const std::optional<bool> meant =
        plain ? std::optional<bool>(*plain != 0) : EngineNumbers::meantSwitch(value);
    // An empty optional equals neither true nor false, so a value with no clear meaning gets a
    // verdict too.
    if (meant == (number != 0))
        return std::nullopt;
    return Verdict{FindingKind::SwitchReadAs,
                   {{"value"_L1, Spoken::quoted(value)},
                    {"number"_L1, QString::number(number)},
                    {"state"_L1, Spoken::state(number != 0)}}};
}

} // namespace

std::optional<Verdict> ScriptReading::judge(const QByteArray& name, const CvarFacts& script,
                                            const QByteArray& value, double graceSeconds) {
    // An empty value takes the script's default.
    if (value.isEmpty())
        return std::nullopt;
    switch (script.scriptRead) {
    case ScriptReadKind::None:
        return std::nullopt;
    case ScriptReadKind::Minutes:
    case ScriptReadKind::Seconds:
    case ScriptReadKind::WholeNumber:
        return judgeNumber(name, script, value, graceSeconds);
    case ScriptReadKind::Switch:
        return judgeSwitch(value);
    case ScriptReadKind::SwitchThenDecimal:
        // The plain switch test would catch "0.5" as well, so the test that knows of the two
        // readings goes first.
        if (std::optional<Verdict> verdict = judgeSwitchThenDecimal(value))
            return verdict;
        return judgeSwitch(value);
    case ScriptReadKind::ExactText:
        // Of the cvars read as exact texts, only friendly fire has a meaning for each text; any
        // other text means "not 0" elsewhere.
        if (CvarStore::lower(name) != "scr_friendlyfire" ||
            QByteArray(script.accepted).split(' ').contains(value))
            return std::nullopt;
        // The match with the accepted texts is byte for byte, so a stray space is enough to end up
        // here.
        return Verdict{FindingKind::FriendlyFireUnknown, {{"value"_L1, Spoken::quoted(value)}}};
    case ScriptReadKind::Text: {
        // Of those, the scripts set scr_motd again at every map start.
        const qsizetype longest = limits::kLongestLoggedSet - name.size();
        // Name and value share one limit, so the 8 bytes of scr_motd come off what the text may
        // take. A value of exactly the longest size passes.
        if (CvarStore::lower(name) != "scr_motd" || value.size() <= longest)
            return std::nullopt;
        return Verdict{
            FindingKind::MotdTooLong,
            {{"name"_L1, Spoken::text(name)}, {"longest"_L1, QStringLiteral("%L1").arg(longest)}}};
    }
    }
    // Each case above returns, so this serves only a kind that matches none of them.
    return std::nullopt;
}

double ScriptReading::graceSeconds(const QByteArray& value) {
    if (value.isEmpty())
        return kDefaultGraceSeconds;
    // A value outside the range is pulled to its edge: "-5" gives 0 and "90" gives 60.
    return std::clamp(EngineNumbers::number(value), 0.0, 60.0);
}

} // namespace cfg
