#pragma once

#include <cfg/engine_line_reader.h>
#include <cfg/engine_name.h>
#include <cfg/reading/read_command.h>
#include <QStringList>

// A stand-in for the reading of a whole config, enough for rows the generator writes and for
// hand-written ones: each line's commands as the engine splits them, and for set, sets and
// seta with a cvar and a value, the value made of the words that follow the cvar.
inline QList<cfg::ReadCommand> commandsOfLines(const QStringList& lines) {
    QList<cfg::ReadCommand> commands;
    for (int line = 0; line < lines.size(); ++line) {
        const QString& text = lines.at(line);
        for (const cfg::EngineCommand& read : cfg::EngineLineReader::read(text).commands) {
            cfg::ReadCommand command;
            command.line = line;
            command.start = read.start;
            command.end = read.end;
            for (const cfg::EngineWord& word : read.words)
                command.words.append(word.in(text).toString());
            const QString keyword = command.words.value(0);
            const bool sets = cfg::EngineName::same(keyword, u"set") ||
                              cfg::EngineName::same(keyword, u"sets") ||
                              cfg::EngineName::same(keyword, u"seta");
            if (sets && command.words.size() >= 3) {
                command.cvar = command.words.at(1);
                command.value = command.words.mid(2).join(u' ');
            }
            commands.append(command);
        }
    }
    return commands;
}
