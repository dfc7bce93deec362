#pragma once

#include <QString>
#include <QStringList>

namespace cfg {

// One command of a config as the game runs it: where its text stands, the words the engine
// makes of it, and what it gives a cvar. The reading of a file yields these in the order the
// game runs them; the Editor's marks, the command line and the pages all start from them.
struct ReadCommand {
    int line = 0;  // from 0: the line on which the command's text starts
    int start = 0; // the characters of that line that the command runs, as the engine splits them
    int end = 0;   // one past the last
    QStringList words; // as the engine tokenizes the command
    // The cvar that the command sets ("set", "sets", "seta", or a bare "name value" of a cvar
    // that exists when it runs), as written; empty for any other command.
    QString cvar;
    // The value that the command gives the cvar as it builds it from its words, before the
    // game cuts, refuses or clamps it.
    QString value;

    bool operator==(const ReadCommand&) const = default;
};

} // namespace cfg
