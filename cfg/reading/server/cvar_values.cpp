/*
 * Turns the text of a config value into what a cvar of a given type holds, and words the
 * difference when a person would read that text otherwise. Number parsing is left to
 * EngineNumbers: its engine-like readers give the value held, its stricter ones the value meant,
 * and comparing the two yields the finding.
 */
#include <cfg/reading/findings/spoken.h>
#include <cfg/reading/server/cvar_values.h>
#include <cfg/reading/server/engine_numbers.h>
#include <cmath>
#include <limits>

namespace cfg {

using namespace Qt::StringLiterals;

// Int keeps the leading whole number, so "12abc" becomes "12"; Float is reprinted, so "2.50"
// becomes "2.5"; Bool goes by the whole number, so "2" becomes "1" but "true" and "0.5" become
// "0".
QByteArray CvarValues::converted(CvarValueType type, QByteArrayView value) {
    switch (type) {
    case CvarValueType::String:
        return value.toByteArray();
    case CvarValueType::Int:
        return QByteArray::number(EngineNumbers::wholeNumber(value));
    case CvarValueType::Float:
        return EngineNumbers::shown(EngineNumbers::number(value));
    case CvarValueType::Bool:
        return EngineNumbers::wholeNumber(value) != 0 ? "1" : "0";
    }
    return value.toByteArray();
}

double CvarValues::numberOf(CvarValueType type, QByteArrayView value) {
    return type == CvarValueType::Float ? EngineNumbers::number(value)
                                        : double(EngineNumbers::wholeNumber(value));
}

bool CvarValues::outside(const CvarFacts& cvar, double number) {
    if (cvar.type != CvarValueType::Int && cvar.type != CvarValueType::Float)
        return false;
    // NaN needs its own test because it compares false with both bounds and would pass as inside.
    return std::isnan(number) || number < cvar.low || number > cvar.high;
}

QString CvarValues::rangeOf(const CvarFacts& cvar) {
    // The open top is tested first, so the largest float is never spelled out in a sentence.
    if (cvar.high >= double(std::numeric_limits<float>::max()))
        return QStringLiteral("%1 or more").arg(Spoken::number(cvar.low));
    if (cvar.high == cvar.low)
        return QStringLiteral("only %1").arg(Spoken::number(cvar.low));
    return QStringLiteral("%1 to %2").arg(Spoken::number(cvar.low), Spoken::number(cvar.high));
}

QString CvarValues::spoken(CvarValueType type, QByteArrayView value) {
    return type == CvarValueType::String ? Spoken::quoted(value) : Spoken::text(value);
}

std::optional<Verdict> CvarValues::readOtherwise(CvarValueType type, QByteArrayView value,
                                                 QByteArrayView shown) {
    const std::optional<double> plain = EngineNumbers::plainNumber(value);
    switch (type) {
    case CvarValueType::String:
        return std::nullopt;
    case CvarValueType::Bool: {
        const bool on = shown == "1";
        // A number is tried before a word: "0.5" means on to a person, yet the engine holds "0".
        // Text that is neither, the empty one included, leaves this without a value, which equals
        // no switch state and so gives a finding.
        const std::optional<bool> meant =
            plain ? std::optional<bool>(*plain != 0) : EngineNumbers::meantSwitch(value);
        if (meant == on)
            return std::nullopt;
        return Verdict{FindingKind::SwitchReadAs,
                       {{"value"_L1, Spoken::quoted(value)},
                        {"number"_L1, Spoken::text(shown)},
                        {"state"_L1, Spoken::state(on)}}};
    }
    case CvarValueType::Int:
    case CvarValueType::Float:
        // "20" agrees on both sides; "2.5" for an Int does not, as the engine takes 2, and "20;"
        // has no plain number at all.
        if (plain && *plain == numberOf(type, value))
            return std::nullopt;
        return Verdict{FindingKind::NumberReadAs,
                       {{"value"_L1, Spoken::quoted(value)}, {"number"_L1, Spoken::text(shown)}}};
    }
    return std::nullopt;
}

} // namespace cfg
