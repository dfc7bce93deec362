#pragma once

#include <cfg/reading/text/command_splitter.h>
#include <cfg/reading/text/command_tokenizer.h>

namespace cfg {

// A command that the game ran, with the words it made of it.
struct RanCommand {
    CommandSpan span;
    CommandWords words;
};

} // namespace cfg
