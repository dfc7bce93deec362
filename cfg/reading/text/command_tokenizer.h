#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVarLengthArray>

namespace cfg {

// How the engine takes the bytes from 0x80 up. It compares signed characters, which makes them
// whitespace; read as unsigned they would be letters. Both are kept in mind.
enum class HighBytes { Whitespace, Letters };

// A word of a command as the engine makes it, and where it stands in the text.
struct CommandWord {
    qsizetype begin = 0; // as written, quotes included
    qsizetype end = 0;
    // Most words are the config's own bytes, not copied: the text given must outlive them.
    QByteArray text;
    bool quoted = false;
};

struct CommandWords {
    QVarLengthArray<CommandWord, 4> words;
    // More than 512 words: the engine runs nothing of the command.
    bool tooMany = false;
};

// Splits one command into words as the engine does: a word ends at whitespace, "//" ends the
// words, "/*" skips to "*/" (searched from the "/" of "/*"), a quoted word runs to the next
// quote that no backslash escapes, and 512 words are the most a command may have.
class CommandTokenizer {
public:
    static CommandWords words(QByteArrayView text, qsizetype begin, qsizetype end, HighBytes high);
};

} // namespace cfg
