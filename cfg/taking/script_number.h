#pragma once

#include <QStringView>

namespace cfg {

// Whether the game's scripts read a cvar's value as the whole number 0. They read it as C's
// atoi does, so any text, "0.9" and "-0" are 0, and only a non-zero digit before anything else
// makes it another number; on the server's 32-bit build a number too large for an int stops at
// the largest one and never wraps to 0. An empty value is not read at all: the scripts put
// their own default in its place.
bool scriptReadsAsZero(QStringView value);

} // namespace cfg
