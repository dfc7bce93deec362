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
        // What the saved file holds.
        qsizetype lineCount = 0;
        qsizetype byteCount = 0;
    };

    // `text` separates its lines with LF. Nothing is written unless every character can be;
    // an existing file keeps its old bytes unless the new ones are all written.
    static Result save(const QString& path, const QString& text);

    // The file's bytes, or none with `error` set when a character has no byte or would end the
    // script early.
    static std::optional<QByteArray> bytesOf(const QString& text, QString* error);

private:
    // The new file is written beside the old one and swapped in only when complete.
    static Result writeReplacing(const QString& path, const QByteArray& bytes);
    // Writes over the existing file where it stands, for a folder that takes no new file.
    static Result writeInPlace(const QString& path, const QByteArray& bytes);
};

} // namespace cfg
