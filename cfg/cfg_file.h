#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace cfg {

// Writes a script as the game server reads it: Windows-1252, one byte per character, lines
// separated by CR LF, nothing added.
class CfgFile {
public:
    struct Result {
        bool saved = false;
        QString error; // for the user: names the file and what went wrong
    };

    // `text` separates its lines with LF. Nothing is written unless every character can be;
    // an existing file is replaced only once the new one is complete.
    static Result save(const QString& path, const QString& text);

    // The file's bytes, or none with `error` set when a character has no byte.
    static std::optional<QByteArray> bytesOf(const QString& text, QString* error);
};

} // namespace cfg
