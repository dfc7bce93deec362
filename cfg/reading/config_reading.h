#pragma once

#include <cfg/reading/finding.h>
#include <cfg/reading/read_command.h>
#include <QList>

namespace cfg {

// A config as the game runs it: the commands it executes, in the order it executes them, and
// where that differs from what the text shows.
struct ConfigReading {
    QList<ReadCommand> commands;
    QList<Finding> findings; // by line, then by character
};

} // namespace cfg
