#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace cfg {

// The 8-bit character set that CFG files are written in: one byte per character, as the game
// reads them.
struct Windows1252 {
    // The byte that stands for `c`, or none when the set has no place for it.
    static std::optional<char> byteOf(char32_t c);
    // The first index of `text` whose character has no byte, or -1.
    static qsizetype firstUnencodable(QStringView text);
    // Only for text without unencodable characters.
    static QByteArray encode(QStringView text);
    // The character of each byte; the five bytes without one stand for themselves.
    static QString decode(QByteArrayView bytes);
};

} // namespace cfg
