#pragma once

#include <cfg/reading/command_splitter.h>
#include <cfg/reading/command_tokenizer.h>

namespace cfg {

// A command that the game ran, with the words it made of it.
struct RanCommand {
    CommandSpan span;
    CommandWords words;
};

} // namespace cfg
