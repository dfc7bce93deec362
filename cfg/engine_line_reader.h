#pragma once

#include <cfg/engine_line.h>

namespace cfg {

// Reads a line the way the engine of the game's family executes a script: it splits the text
// into commands at ";" and line ends outside quotes, takes at most 1,023 bytes of a command,
// and splits each command into words, a quoted word running to the next quote. Outside quotes
// "//" ends the command's words and "/* */" is skipped; every byte from 0x80 up separates
// words, as the engine compares signed characters.
//
// Each line is read on its own: a "/*" left open at the end of a line is taken to end there.
// Past the first 16 KiB of a cut command, what follows the cut is only looked at for words.
class EngineLineReader {
public:
    static constexpr int kMaxCommandBytes = 1023;

    static EngineLine read(QStringView line);
    // The words of `line`'s characters from `start` to `end`, as one command.
    static QVarLengthArray<EngineWord, 4> words(QStringView line, int start, int end);
};

} // namespace cfg
