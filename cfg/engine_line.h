#pragma once

#include <QStringView>
#include <QVarLengthArray>

// One line of a script as the game's engine splits it into commands and words. Positions are
// indices into the line; each character stands for one byte of the saved file.
namespace cfg {

struct EngineWord {
    int start = 0;  // first character of the word's text, inside its quotes when quoted
    int length = 0; // of the text alone
    int sourceStart = 0;
    int sourceEnd = 0; // one past the word as written, closing quote included
    bool quoted = false;

    QStringView in(QStringView line) const { return line.mid(start, length); }
};

struct EngineCommand {
    int start = 0;
    int end = 0; // one past the last character that the engine runs
    QVarLengthArray<EngineWord, 4> words;
};

struct EngineLine {
    // The commands that run from the line's first byte up to the cut, if there is one.
    QVarLengthArray<EngineCommand, 2> commands;
    // Where the engine stops taking a command that is too long; -1 when nothing is cut.
    int cutAt = -1;
    // The cut command loses words, or some of its text, that a full read would have.
    bool cutLosesWords = false;
    // The text after the cut still holds words: engines either drop it or run it.
    bool tailHoldsWords = false;
    // The text after the cut holds a further command after a ";", which runs on its own.
    bool tailRunsCommand = false;
};

} // namespace cfg
