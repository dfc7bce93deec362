#pragma once

#include <cfg/reading/findings/verdict.h>
#include <cfg/reference/cvar_facts.h>
#include <optional>
#include <QByteArray>

namespace cfg {

// A value as the engine holds it for a cvar of each type, and where that differs from what a
// person reads in it.
class CvarValues {
public:
    // The value as the engine shows it once it is converted to the type.
    static QByteArray converted(CvarValueType type, QByteArrayView value);
    // The number the engine takes from the value for a cvar of the type.
    static double numberOf(CvarValueType type, QByteArrayView value);
    // Whether the number lies outside the range of a number cvar.
    static bool outside(const CvarFacts& cvar, double number);
    // The values a cvar takes, as a person says them: "1 to 64", or "1 or more" where the top
    // is the largest float.
    static QString rangeOf(const CvarFacts& cvar);
    // A cvar's value as the sentences say it: text in quotes, a number as it is.
    static QString spoken(CvarValueType type, QByteArrayView value);
    // What the game makes of a value a person means otherwise; none when it reads it as the
    // person does. `shown` is the value converted.
    static std::optional<Verdict> readOtherwise(CvarValueType type, QByteArrayView value,
                                                QByteArrayView shown);
};

} // namespace cfg
