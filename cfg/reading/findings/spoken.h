#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace cfg {

// How the findings' sentences say the config's bytes and the game's numbers.
struct Spoken {
    // Bytes of the config, each a Windows-1252 character.
    static QString text(QByteArrayView bytes);
    // A value in quotes; a long one is cut short.
    static QString quoted(QByteArrayView value);
    // As the game prints a float: "0.25", "1440".
    static QString number(double number);
    // A switch's state: "on" or "off".
    static QString state(bool on);
    // "a, b and c".
    static QString list(const QList<QByteArray>& items);
};

} // namespace cfg
