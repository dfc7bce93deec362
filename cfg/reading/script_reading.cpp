/*
 * Judges whether the scripts would act on a scr_* value as it is written, and gives a verdict only
 * where they would not. judge() chooses the check by the cvar's ScriptRead; numbers are compared
 * with their plain meaning and then with the limits, switches by their on or off state, texts by
 * match or length. The length of a round depends on another cvar, so the grace period comes in as
 * a parameter, in the form that graceSeconds() gives. Nothing is stored between calls.
 */
#include <algorithm>
#include <cfg/reading/engine_numbers.h>
#include <cfg/reading/script_reading.h>
#include <cfg/reading/spoken.h>
#include <cmath>

namespace cfg {
namespace {

// The scripts set scr_motd again at every map start, through the engine's log line.
constexpr qsizetype kLongestLoggedSet = 1006;
constexpr double kDefaultGraceSeconds = 15;

// The order of the checks decides which single verdict a value gets: an infinite reading first,
// then a misread text, then the limits. By the time the limits are checked, the number is known to
// be what the text plainly says.
std::optional<ScriptVerdict> judgeNumber(const ScriptCvar& script, const QByteArray& value,
                                         double graceSeconds) {
    const QString meaning = QString::fromLatin1(script.meaning);
    const double number = script.read == ScriptRead::WholeNumber
                              ? double(EngineNumbers::wholeNumber(value))
                              : EngineNumbers::number(value);
    const std::optional<double> plain = EngineNumbers::plainNumber(value);
    // Handled before the misread check, so that the sentence names the limit the game falls back
    // to and not an infinite number. Whole-number readings never come here, as an integer cannot
    // be infinite.
    if (std::isinf(number) && number > 0 && script.high)
        return ScriptVerdict{Finding::Severity::Warning,
                             QStringLiteral("The game uses %1 instead: %2.")
                                 .arg(Spoken::number(*script.high), meaning),
                             74};
    // Catches text with no plain number in it as well as text the game reads differently: if the
    // plain number is 10.5 and the reading is 10, the sentence reports the 10.
    if (!plain || *plain != number)
        return ScriptVerdict{Finding::Severity::Warning,
                             QStringLiteral("The game reads %1 as %2: %3.")
                                 .arg(Spoken::quoted(value), Spoken::number(number), meaning),
                             71};
    const bool roundLength = QByteArrayView(script.name) == "scr_sd_roundlength";
    // Grace is in seconds and rounds are in minutes: a grace period of 15 gives a lower limit of
    // 0.25, so a round length of 0.2 is reported as 0.25. Grace of at most 60 seconds keeps this
    // limit at 1 or less, below the upper limit of 10.
    const std::optional<double> low = roundLength ? graceSeconds / 60 : script.low;
    if (script.high && number > *script.high)
        return ScriptVerdict{Finding::Severity::Warning,
                             QStringLiteral("The game uses %1 instead: %2.")
                                 .arg(Spoken::number(*script.high), meaning),
                             73};
    if (low && number < *low)
        return ScriptVerdict{
            Finding::Severity::Warning,
            QStringLiteral("The game uses %1 instead: %2.")
                .arg(Spoken::number(*low),
                     roundLength ? QStringLiteral("a round lasts at least the grace period")
                                 : meaning),
            73};
    return std::nullopt;
}

// Read as a whole number when the map starts, "0.5" is off; read again as a decimal while the
// map runs, it is on.
std::optional<ScriptVerdict> judgeSwitchThenDecimal(const QByteArray& value) {
    // Either condition means that both readings agree: on at both times, or off at both.
    if (EngineNumbers::wholeNumber(value) != 0 || EngineNumbers::number(value) == 0)
        return std::nullopt;
    return ScriptVerdict{Finding::Severity::Warning,
                         QStringLiteral("The game reads %1 as off when the map starts and as on "
                                        "from its next check on: it reads a whole number first, "
                                        "then a decimal.")
                             .arg(Spoken::quoted(value)),
                         73};
}

std::optional<ScriptVerdict> judgeSwitch(const QByteArray& value) {
    const qint64 number = EngineNumbers::wholeNumber(value);
    const std::optional<double> plain = EngineNumbers::plainNumber(value);
    // A plain number states the intent by itself; only other text is left to meantSwitch.
    const std::optional<bool> meant =
        plain ? std::optional<bool>(*plain != 0) : EngineNumbers::meantSwitch(value);
    // An empty optional equals neither true nor false, so text whose intent is unknown always gets
    // a verdict.
    if (meant == (number != 0))
        return std::nullopt;
    return ScriptVerdict{Finding::Severity::Warning,
                         QStringLiteral("The game reads %1 as %2 (%3).")
                             .arg(Spoken::quoted(value))
                             .arg(number)
                             .arg(number != 0 ? QStringLiteral("on") : QStringLiteral("off")),
                         71};
}

} // namespace

std::optional<ScriptVerdict> ScriptReading::judge(const ScriptCvar& script, const QByteArray& value,
                                                  double graceSeconds) {
    // An empty value takes the script's default.
    if (value.isEmpty())
        return std::nullopt;
    switch (script.read) {
    case ScriptRead::Minutes:
    case ScriptRead::Seconds:
    case ScriptRead::WholeNumber:
        return judgeNumber(script, value, graceSeconds);
    case ScriptRead::Switch:
        return judgeSwitch(value);
    case ScriptRead::SwitchThenDecimal:
        // Asked first because judgeSwitch would also object to "0.5", but would call it simply
        // off, which holds only for the start of the map.
        if (std::optional<ScriptVerdict> verdict = judgeSwitchThenDecimal(value))
            return verdict;
        return judgeSwitch(value);
    case ScriptRead::ExactText:
        // Compared as text, not as a number: "01" is refused although it equals 1. The sentence
        // below is worded for scr_friendlyfire, the one row of this kind.
        if (QByteArray(script.accepted).split(' ').contains(value))
            return std::nullopt;
        return ScriptVerdict{Finding::Severity::Warning,
                             QStringLiteral("The game gives no friendly damage with %1: it knows "
                                            "only 0, 1, 2 and 3.")
                                 .arg(Spoken::quoted(value)),
                             73};
    case ScriptRead::Text: {
        // The name shares the limit with the value: scr_motd takes 8 of the 1006 bytes, so 998
        // bytes pass and 999 give the error.
        const qsizetype longest = kLongestLoggedSet - qstrlen(script.name);
        if (value.size() <= longest)
            return std::nullopt;
        return ScriptVerdict{Finding::Severity::Error,
                             QStringLiteral("The server stops when a map starts: the scripts set "
                                            "%1 again and it cannot log one longer than %L2 "
                                            "bytes.")
                                 .arg(QString::fromLatin1(script.name))
                                 .arg(longest),
                             42};
    }
    }
    // Reached only if read holds none of the enumerators, since each case above returns.
    return std::nullopt;
}

double ScriptReading::graceSeconds(const QByteArray& value) {
    if (value.isEmpty())
        return kDefaultGraceSeconds;
    // The same limits as the scr_sd_graceperiod row, so change both together. A value of 90 counts
    // as 60, which makes the shortest round 1 minute.
    return std::clamp(EngineNumbers::number(value), 0.0, 60.0);
}

} // namespace cfg
