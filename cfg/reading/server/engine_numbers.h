#pragma once

#include <optional>
#include <QByteArrayView>

namespace cfg {

// Numbers as the game's engine and scripts read text: C's atoi and atof in the C locale, each
// taking the longest number the text starts with and 0 when it starts with none.
struct EngineNumbers {
    static qint64 wholeNumber(QByteArrayView text); // atoi, saturating at ±2^31
    static double number(QByteArrayView text);      // atof
    // The number the text spells when it is nothing else, as a person would read it: "20",
    // " 2.5 ", "-1"; none for "20;", "true" or "".
    static std::optional<double> plainNumber(QByteArrayView text);
    // The on/off a person means by a word: true, yes, on or off and the like; none otherwise.
    static std::optional<bool> meantSwitch(QByteArrayView text);
    // As the engine shows a float: printf's %g.
    static QByteArray shown(double number);
};

} // namespace cfg
