#pragma once

#include <QString>

namespace cfg {

struct FindingKindInfo;

// What `tolvane --explain CODE` prints of a kind of finding: what the game does, why, the
// example with what the check says of it, and what to do about it.
class FindingCard {
public:
    static QString text(const FindingKindInfo& kind);
};

} // namespace cfg
