#pragma once

#include <cfg/reading/text/command_tokenizer.h>

namespace cfg {

// The value that set makes of a command's words.
class JoinedValue {
public:
    // The words from `first` on joined by one space, as far as the engine's measure lets them:
    // it measures each word from its second byte, so an empty word counts as long as the next
    // one.
    static QByteArray of(const CommandWords& words, int first);
};

} // namespace cfg
